/*
 * Registers callbacks that let lower-layer windows show item texts and pictures they do not
 * produce themselves.
 */
#include "screens/GameHooks.h"

#include <string>
#include <utility>

#include "battle/BuffManager.h"
#include "core/ItemShowWindow.h"
#include "core/WindowManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "screens/ItemKind.h"
#include "screens/roles/RoleLists.h"
#include "screens/world/smithy/SmithyLists.h"

void InstallGameHooks() {
    BuffManager::InstallItemTexts();
    InstallRoleListBuilders();
    InstallSmithyListBuilders();
    // Describes one concrete piece, so the level is the piece's own. The manager is fetched on
    // each call, not at installation.
    WindowManager::SetEquipDescriber([](const EquipItem& piece) {
        const ItemManager& items = ItemManager::Instance();
        return ItemShown{items.ItemNameWithColor(&piece), items.EquipDesc(piece), piece.itemId, piece.itemLevel};
    });
    // Only an id is known here, so the level comes from ItemQuality.
    ItemShowWindow::SetItemDescriber([](int itemId) {
        const ItemManager& items = ItemManager::Instance();
        return ItemShown{items.ItemNameWithColor(itemId), items.ItemDesc(itemId, "\n"), itemId, ItemQuality(itemId)};
    });
    ItemShowWindow::SetItemPicture([](engine::Object* slot, int itemId, Level level) { ShowItemKind(slot, itemId, level); });
}
