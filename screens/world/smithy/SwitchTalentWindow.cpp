/*
 * Shows the hero's four talent slots and lets an open one take an awakened talent. A click on a
 * slot checks its level, opens the talent list and remembers the slot number; the pick comes back
 * to SwitchTalent, which hands the id and that number to the game manager and redraws. Slot
 * numbers run from 1 to 4, while the arrays of texts, images and levels count from 0.
 */
#include "screens/world/smithy/SwitchTalentWindow.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "screens/roles/CreateWuxueMainWindow.h"
#include "screens/ChooserRows.h"

namespace {

// Player level that opens each slot, in slot order: slot 1 is at index 0.
constexpr std::array<int, 4> kSlotLevels{Param::JuexingTalent1Level, Param::JuexingTalent2Level,
                                         Param::JuexingTalent3Level, Param::JuexingTalent4Level};

// Maps a slot number to the player's field. Anything other than 1 to 3 lands on the fourth slot,
// so callers must keep to 1 to 4.
int& SlotField(Role& player, int index) {
    switch (index) {
        case 1: return player.TalentId;
        case 2: return player.TalentId2;
        case 3: return player.TalentId3;
        default: return player.TalentId4;
    }
}

}  // namespace

void SwitchTalentWindow::Init() {
    engine::Object* root = GameObject();
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Content/Content/TalentInfoItem" + std::to_string(i + 1);
        _colors[static_cast<std::size_t>(i)] = RequireComponent<engine::Image>(root, path);
        _talentTexts[static_cast<std::size_t>(i)] = RequireComponent<engine::Text>(root, path + "/Text");
        // The index is captured by value, so each button keeps its own number after the loop ends:
        // i = 2 binds TalentItemClick(3).
        BindButton(root, path, [this, i] { TalentItemClick(i + 1); });
    }
    BindModal();
    Hide();
}

void SwitchTalentWindow::Show() {
    Refresh();
    GameObject()->SetActive(true);
}

void SwitchTalentWindow::Refresh() {
    Role& player = *GameManager::Instance().save->player;
    const TalentManager& talents = TalentManager::Instance();
    for (int i = 0; i < 4; ++i) {
        const int id = SlotField(player, i + 1);
        const int level = kSlotLevels[static_cast<std::size_t>(i)];
        engine::Text* text = _talentTexts[static_cast<std::size_t>(i)];
        engine::Image* image = _colors[static_cast<std::size_t>(i)];
        // A filled slot is tested before the level, so it shows its talent whatever the player's
        // level is. Only an empty slot splits into locked and open.
        if (id > 0) {
            text->SetText(talents.TalentNameWithColor(id) + "\n" + talents.TalentDesc(id));
            image->SetColor(ColorManager::HtmlToColor("#1A1818"));
        } else if (player.Level < level) {
            text->SetText("等级 >= " + std::to_string(level) + "级可觉醒");
            image->SetColor(ColorManager::HtmlToColor("#21232F"));
        } else {
            text->SetText("<未设置>");
            image->SetColor(ColorManager::HtmlToColor("#1A1818"));
        }
    }
}

void SwitchTalentWindow::TalentItemClick(int index) {
    // The range check has to precede the level lookup, which would otherwise read outside the
    // array.
    if (index < 1 || index > 4) return;
    // A locked slot ignores the click silently; its own text already names the level needed.
    if (GameManager::Instance().save->player->Level < kSlotLevels[static_cast<std::size_t>(index - 1)]) return;
    WindowManager::Instance().ShowList(
        ListType::天赋列表, [this](const std::any& obj) { SwitchTalent(obj); }, {}, false, nullptr);
    _selectIndex = index;
}

void SwitchTalentWindow::SwitchTalent(const std::any& obj) {
    // The pointer form of any_cast yields null for a value that is not an int, so such a pick
    // changes nothing and the window is merely redrawn.
    if (const int* id = std::any_cast<int>(&obj)) GameManager::Instance().SwitchTalentId(*id, _selectIndex);
    Refresh();
}

std::vector<ListItemData> TalentSelectList(const std::any&) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    // Without a loaded save the list is empty.
    if (!save) return rows;
    const TalentManager& talents = TalentManager::Instance();
    // The name carries the talent's own colour; the row itself keeps the first grade's.
    for (int id : save->juexingTalentIds) rows.push_back({std::any(id), talents.TalentNameWithColor(id), Level::Level1});
    return rows;
}
