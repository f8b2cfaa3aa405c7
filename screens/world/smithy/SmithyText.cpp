/*
 * Formats two short texts about upgrades and stones.
 */
#include "screens/world/smithy/SmithyText.h"

#include "core/HoloUtils.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"

std::string NextText(int current, int max) {
    // With max 10, current 8 gives "9" and current 9 gives " Max", leading space included.
    return current + 1 == max ? std::string(" Max") : std::to_string(current + 1);
}

std::string StoneLine(int stone) {
    return ItemManager::Instance().ItemName(stone) + "：" +
           HoloUtils::CountShow(GameManager::Instance().GetItemCount(stone), 1);
}
