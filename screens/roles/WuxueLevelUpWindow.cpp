/*
 * Compares an art's current level with the next one and raises it on request. Show keeps the art,
 * and Refresh fills the two columns and the cost lines, or closes the window once the top level is
 * reached. LevelUpClick leaves the raise to play::LevelUpWuxue, then notifies the detail pop-up by
 * event and refreshes this window.
 */
#include "screens/roles/WuxueLevelUpWindow.h"

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleText.h"
#include "screens/Refusal.h"

void WuxueLevelUpWindow::Init() {
    engine::Object* root = GameObject();
    const std::string scroll = "/Desc/ScrollView/Viewport/Content/Text";
    _wuxueName = RequireComponent<engine::Text>(root, "Content/WuxueName");
    _descCurrent = RequireComponent<engine::Text>(root, "Content/Info/CurrentInfo" + scroll);
    _descNext = RequireComponent<engine::Text>(root, "Content/Info/NextInfo" + scroll);
    _rangeCurrent = RequireComponent<WuxueRange>(root, "Content/Info/CurrentInfo/RangeCurrent");
    _rangeNext = RequireComponent<WuxueRange>(root, "Content/Info/NextInfo/RangeNext");
    _rangeCurrent->Init();
    _rangeNext->Init();
    _xinfaDesc = RequireComponent<engine::Text>(root, "Content/Info/XinfaDesc");
    _mijiText = RequireComponent<engine::Text>(root, "Content/Need/NeedMiji");
    _experienceText = RequireComponent<engine::Text>(root, "Content/Need/NeedExperience");
    BindModal();
    BindButton(root, "Content/LevelUpBtn", [this] { LevelUpClick(); });
    Hide();
}

// The role is ignored. Activation has to come before Refresh, because Refresh hides the window for
// an art at the top level; in the opposite order that window would be opened again.
void WuxueLevelUpWindow::Show(std::shared_ptr<Role>, std::shared_ptr<Wuxue> wuxue) {
    _wuxue = std::move(wuxue);
    GameObject()->SetActive(true);
    Refresh();
}

std::string WuxueLevelUpWindow::LvText(int lv) {
    return lv == Param::wuxueLevelMax ? std::string("LvMax") : "Lv" + std::to_string(lv);
}

void WuxueLevelUpWindow::Refresh() {
    if (!_wuxue) return;
    const WuxueManager& wuxues = WuxueManager::Instance();
    const auto data = wuxues.WuxueDatas().Find(_wuxue->wuxueId);
    if (!data) return;
    // This check guards everything below, which reads texts and ranges for level + 1. It also runs
    // after a successful raise, so reaching the top level prompts and closes the window.
    if (WuxueManager::IsMaxLevel(_wuxue.get())) {
        WindowManager::Instance().Prompt("当前武学已达到最高等级");
        Hide();
        return;
    }
    const int level = _wuxue->level;
    _wuxueName->SetText(data->wuxueName + " " + LvText(level) + " => " + LvText(level + 1));
    _descCurrent->SetText(wuxues.WuxueEffectText(_wuxue->wuxueId, level));
    _descNext->SetText(wuxues.WuxueEffectText(_wuxue->wuxueId, level + 1));
    // Inner arts list the levels at which their attributes change instead of showing ranges. Each
    // branch sets both previews and the list, so nothing remains from an art of the other kind.
    if (data->WuxueType == WuxueType::心法) {
        _rangeCurrent->Hide();
        _rangeNext->Hide();
        std::string levels;
        // The separator is added only once something is in the string, so levels 3 and 6 become
        // "3，6", with each number in its own colour tag.
        const std::string colour = ColorManager::Instance().LevelColorHtml(Level::Level2);
        for (int lv : wuxues.XinfaHasLevels(_wuxue->wuxueId))
            levels += (levels.empty() ? "" : "，") + ("<color=" + colour + ">" + std::to_string(lv) + "</color>");
        _xinfaDesc->SetText("心法属性变化等级：" + levels);
        _xinfaDesc->GameObject()->SetActive(true);
    } else {
        _rangeCurrent->Show(wuxues.WuxueRangeType(_wuxue->wuxueId, level));
        _rangeNext->Show(wuxues.WuxueRangeType(_wuxue->wuxueId, level + 1));
        _xinfaDesc->GameObject()->SetActive(false);
    }
    const WuxueLevelUpStage* stage = play::NextStage(*_wuxue);
    const GameManager& game = GameManager::Instance();
    // A stage may need no manual, marked by an id of zero or less, and the line is then blank. The
    // experience line is always written, with a cost of 0 when there is no stage.
    if (!stage || stage->mijiId <= 0)
        _mijiText->SetText("");
    else
        _mijiText->SetText(ItemManager::Instance().ItemName(stage->mijiId) + "：" +
                           HoloUtils::CountShow(game.GetItemCount(stage->mijiId), 1));
    _experienceText->SetText("经验：" + HoloUtils::CountShow(game.Experience(), stage ? stage->experience : 0));
}

void WuxueLevelUpWindow::LevelUpClick() {
    const play::Outcome rose = play::LevelUpWuxue(_wuxue);
    if (Refused(rose)) return;
    WindowManager::Instance().Prompt(rose.text);
    // The event goes out after the raise, so listeners redraw with the new level. Refresh comes
    // last as it may close this window.
    EventManager::Instance().Emit(EventText::WuxueInfoRefresh);
    Refresh();
}
