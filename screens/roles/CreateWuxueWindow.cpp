/*
 * Holds the row of one invented art and the chooser that picks the kind of a new move. Neither
 * knows the window around it: a row emits its art id to have it raised, a chooser button emits its
 * kind, and listeners elsewhere open the edit window. Forgetting is done here after a
 * confirmation, then announced with CreateWuxueSuccess so that lists can rebuild.
 */
#include "screens/roles/CreateWuxueWindow.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"

namespace {
// Ties a button's path in the layout to the kind it emits; a new kind needs an entry here and a
// button at that path.
struct KindButton {
    const char* path;
    WuxueType type;
};
constexpr KindButton kKindButtons[8] = {
    {"Content/BtnBox/Quan", WuxueType::拳掌},  {"Content/BtnBox/Jian", WuxueType::剑术},
    {"Content/BtnBox/Dao", WuxueType::刀法},   {"Content/BtnBox/Gun", WuxueType::棍法},
    {"Content/BtnBox/Qimen", WuxueType::奇门}, {"Content/BtnBox/Anqi", WuxueType::暗器},
    {"Content/BtnBox/Yishu", WuxueType::医术}, {"Content/BtnBox/Dushu", WuxueType::毒术},
};

}  // namespace

// The kind in the art's data decides which of the hero's lists is searched, since inner arts are
// kept apart from the others. An unknown id or a missing hero gives null, so callers test the
// result.
std::shared_ptr<Wuxue> HeroWuxueCopy(int wuxueId) {
    const auto data = WuxueManager::Instance().WuxueDatas().Find(wuxueId);
    const auto& player = GameManager::Instance().Player();
    if (!data || !player) return nullptr;
    return data->WuxueType == WuxueType::心法 ? GameManager::Instance().GetXinfa(*player, wuxueId)
                                              : GameManager::Instance().GetWuxue(*player, wuxueId);
}

void CreateWuxueItem::Init() {
    engine::Object* root = GameObject();
    _type = RequireComponent<engine::Text>(root, "Type");
    _name = RequireComponent<engine::Text>(root, "Name");
    BindButton(root, "LevelUp", [this] { LevelUp(); });
    BindButton(root, "Remove", [this] { Remove(); });
    BindButton(root, "", [this] { ItemClick(); });
    Hide();
}

void CreateWuxueItem::Show(int wuxueId) {
    // The buttons bound in Init read this at click time, so one binding serves whichever art the
    // row shows.
    _wuxueId = wuxueId;
    if (const auto data = WuxueManager::Instance().WuxueDatas().Find(wuxueId)) {
        _type->SetText("【" + WuxueManager::WuxueTypeShortName(data->WuxueType) + "】");
        _name->SetText(data->wuxueName);
        _name->SetColor(ColorManager::Instance().LevelColor(data->wuxueLevel));
    }
    GameObject()->SetActive(true);
}

void CreateWuxueItem::Hide() { GameObject()->SetActive(false); }

// The payload is a plain int, the exact type the listener casts to.
void CreateWuxueItem::LevelUp() { EventManager::Instance().Emit(EventText::LevelUpCustomWuxue, std::any(_wuxueId)); }

void CreateWuxueItem::Remove() {
    // A local copy goes into the callback, because the row may be showing another art by the time
    // the player answers.
    const int id = _wuxueId;
    WindowManager::Instance().Confirm(
        "是否遗忘 " + WuxueManager::Instance().WuxueNameWithColor(id) + "? 已学会该武学的单位将全部遗忘。",
        [id](const std::any&) {
            // The removal comes before the event, as the listener rebuilds the list from the save
            // at once.
            GameManager::Instance().RemoveCustomWuxue(id);
            WindowManager::Instance().Prompt("遗忘成功！");
            EventManager::Instance().Emit(EventText::CreateWuxueSuccess);
        },
        {}, nullptr, "确定", "取消");
}

void CreateWuxueItem::ItemClick() {
    if (auto art = HeroWuxueCopy(_wuxueId)) WuxueInfoShow(GameManager::Instance().Player(), art);
}

void CreateWuxueWindow::Init() {
    engine::Object* root = GameObject();
    BindModal();
    for (const KindButton& button : kKindButtons) {
        // Copied into the lambda by value and sent as a WuxueType; an int payload would fail the
        // listener's cast.
        const WuxueType type = button.type;
        BindButton(root, button.path,
                   [type] { EventManager::Instance().Emit(EventText::CreateCustomWuxue, std::any(type)); });
    }
    Hide();
}
