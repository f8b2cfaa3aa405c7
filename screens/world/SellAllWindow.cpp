/*
 * Links two rows of toggles to flags in the save and runs a bulk sale from what is ticked. Each
 * toggle's listener writes its flag as soon as the player changes it, and Show copies the flags
 * back, so the ticks outlast the window. The sale itself reads the toggles, not the flags, so Init
 * must have filled both arrays first.
 */
#include "screens/world/SellAllWindow.h"

#include <algorithm>
#include <cmath>

#include "screens/ItemKind.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemKinds.h"
#include "model/ItemManager.h"
#include "screens/Refusal.h"
#include "screens/world/WorldOpeners.h"

namespace {

// Kind toggles by ItemType value: 装备, 丹药, 道具, 宝石 (the 材料 toggle), 秘籍, 残页, 配方.
constexpr const char* kTypePaths[SellAllWindow::kTypeCount] = {
    "Content/ItemTypeBox/装备", "Content/ItemTypeBox/丹药", "Content/ItemTypeBox/道具", "Content/ItemTypeBox/材料",
    "Content/ItemTypeBox/秘籍", "Content/ItemTypeBox/残页", "Content/ItemTypeBox/配方"};

}  // namespace

// The index counts from 0 while the fields count from 1: index 0 gives sellLevel1 and index 8
// gives sellLevel9. It isn't range-checked, so callers must stay below kLevelCount.
bool& SellAllWindow::LevelFlag(Save& save, int index) {
    bool* flags[kLevelCount] = {&save.sellLevel1, &save.sellLevel2, &save.sellLevel3, &save.sellLevel4, &save.sellLevel5,
                                &save.sellLevel6, &save.sellLevel7, &save.sellLevel8, &save.sellLevel9};
    return *flags[index];
}

// The kind's record holds a pointer to a Save member, so the flag is found without a switch here.
bool& SellAllWindow::TypeFlag(Save& save, int itemType) { return save.*KindOf(static_cast<ItemType>(itemType)).sellAll; }

void SellAllWindow::Init() {
    for (int i = 0; i < kLevelCount; ++i) {
        engine::Toggle* toggle =
            RequireComponent<engine::Toggle>(GameObject(), "Content/ItemLevelBox/ItemLevel" + std::to_string(i + 1));
        _levels[static_cast<std::size_t>(i)] = toggle;
        // The listener captures toggle and i by value because both locals are gone when it runs.
        // The save is looked up at each change, not kept.
        toggle->onValueChanged.AddListener([toggle, i](bool on) {
            LevelFlag(*GameManager::Instance().save, i) = on;
            toggle->SetIsOnWithoutNotify(on);
        });
    }
    for (int t = 0; t < kTypeCount; ++t) {
        engine::Toggle* toggle = RequireComponent<engine::Toggle>(GameObject(), kTypePaths[t]);
        _types[static_cast<std::size_t>(t)] = toggle;
        toggle->onValueChanged.AddListener([toggle, t](bool on) {
            TypeFlag(*GameManager::Instance().save, t) = on;
            toggle->SetIsOnWithoutNotify(on);
        });
    }
    BindModal(nullptr, ModalClosers::Backdrop);
    BindButton(GameObject(), "Content/SellBtn", [this] { SellClick(); });
    Hide();
}

void SellAllWindow::Show() {
    Save& save = *GameManager::Instance().save;
    // Setting without notifying keeps the listeners from running while the window is being filled.
    for (int i = 0; i < kLevelCount; ++i) _levels[static_cast<std::size_t>(i)]->SetIsOnWithoutNotify(LevelFlag(save, i));
    for (int t = 0; t < kTypeCount; ++t) _types[static_cast<std::size_t>(t)]->SetIsOnWithoutNotify(TypeFlag(save, t));
    GameObject()->SetActive(true);
}

void SellAllWindow::SellClick() {
    std::vector<bool> levels, itemTypes;
    for (engine::Toggle* toggle : _levels) levels.push_back(toggle->IsOn());
    for (engine::Toggle* toggle : _types) itemTypes.push_back(toggle->IsOn());
    // A refused sale leaves the window open with its ticks, so the player can change them and
    // press again.
    if (Refused(play::SellAll(levels, itemTypes))) return;
    Hide();
}
