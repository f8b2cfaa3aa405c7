/*
 * Draws the detail pop-up of one art and decides whether its button leads to level-up or to
 * teaching. Refresh picks the button by testing whether the stored role is a Player, and
 * LevelUpClick repeats that test before opening a child window. The child windows report back
 * through the WuxueInfoRefresh event, which runs Refresh on the role and art kept by Show.
 * WuxueRange is the grid preview, used here and by the level-up window.
 */
#include "screens/roles/WuxueInfoWindow.h"

#include <algorithm>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/world/HeaderNav.h"

void WuxueRange::Init() {
    // Emptying the list first keeps it at nine cells if Init runs again, so that an index in the
    // list stays equal to the number in the cell's name.
    _ranges.clear();
    for (int i = 0; i < 9; ++i)
        _ranges.push_back(RequireComponent<engine::Image>(GameObject(), "Item" + std::to_string(i)));
}

// Init must have run, because the cells are picked by index without a bounds check. Cells count
// row by row, so 4 is the centre, 3 to 5 the middle row and 1, 4, 7 the middle column; the cross
// is that row and column together.
void WuxueRange::Show(RangeType rangeType) {
    const ColorManager& colors = ColorManager::Instance();
    // Every cell goes back to the normal colour first, otherwise going from a full range to a
    // single cell would leave the old eight marked.
    for (engine::Image* cell : _ranges) cell->SetColor(colors.zhenfaNormalColor);
    std::vector<int> cells;
    switch (rangeType) {
        case RangeType::单点: cells = {4}; break;
        case RangeType::行: cells = {3, 4, 5}; break;
        case RangeType::列: cells = {1, 4, 7}; break;
        case RangeType::十字: cells = {1, 3, 4, 5, 7}; break;
        case RangeType::全部: cells = {0, 1, 2, 3, 4, 5, 6, 7, 8}; break;
    }
    for (int cell : cells) _ranges[static_cast<std::size_t>(cell)]->SetColor(colors.zhenfaSelectedColor);
    GameObject()->SetActive(true);
}

void WuxueRange::Hide() { GameObject()->SetActive(false); }

void WuxueInfoWindow::Init() {
    engine::Object* root = GameObject();
    _wuxueName = RequireComponent<engine::Text>(root, "Content/WuxueName");
    _desc = RequireComponent<engine::Text>(root, "Content/Desc");
    _wuxueRange = RequireComponent<WuxueRange>(root, "Content/Range");
    _wuxueRange->Init();
    _rangeText = RequireComponent<engine::Text>(root, "Content/RangeName");
    _levelBtnText = RequireComponent<engine::Text>(root, "Content/LevelBtn/Text");
    _levelBtnObj = RequireObject(root, "Content/LevelBtn");
    _levelDescObj = RequireObject(root, "Content/LevelDesc");
    // Both child windows are optional: a missing one leaves a null pointer, which is why each use
    // tests it. They are initialised from here, before this window hides itself.
    _wuxueLevelUpWindow = OptionalComponent<WuxueActionWindow>(root, "Windows/WuxueLevelUpWindow");
    if (_wuxueLevelUpWindow) _wuxueLevelUpWindow->Init();
    _wuxueChuanshouWindow = OptionalComponent<WuxueActionWindow>(root, "Windows/WuxueChuanshouWindow");
    if (_wuxueChuanshouWindow) _wuxueChuanshouWindow->Init();
    BindModal();
    BindButton(root, "Content/LevelBtn", [this] { LevelUpClick(); });
    _subscriptions.Add(
        EventText::WuxueInfoRefresh,
        EventManager::Action(this, "WuxueInfoRefresh", [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void WuxueInfoWindow::Show(std::shared_ptr<Role> role, std::shared_ptr<Wuxue> wuxue) {
    _role = std::move(role);
    _wuxue = std::move(wuxue);
    Refresh();
    GameObject()->SetActive(true);
}

void WuxueInfoWindow::Refresh() {
    if (!_wuxue) return;
    const WuxueManager& wuxues = WuxueManager::Instance();
    const auto data = wuxues.WuxueDatas().Find(_wuxue->wuxueId);
    // An id missing from the table leaves the earlier texts and buttons as they were.
    if (!data) return;
    _wuxueName->SetText("【" + WuxueManager::WuxueTypeShortName(data->WuxueType) + "】" + data->wuxueName + " " +
                        WuxueManager::LvText(*_wuxue));
    _desc->SetText(wuxues.WuxueEffectText(_wuxue->wuxueId, _wuxue->level));
    // An inner art shows no range, so both the grid and its caption are hidden. The other branch
    // has to activate the caption again, since the last art shown may have hidden it.
    if (data->WuxueType == WuxueType::心法) {
        _wuxueRange->Hide();
        _rangeText->GameObject()->SetActive(false);
    } else {
        const RangeType range = wuxues.GetRangeType(*_wuxue);
        _wuxueRange->Show(range);
        _rangeText->SetText("范围·" + RangeTypeName(range));
        _rangeText->GameObject()->SetActive(true);
    }
    // Both start hidden, so the early return for a disciple leaves the description off and a
    // hero's art ends up with exactly one of the two.
    _levelBtnObj->SetActive(false);
    _levelDescObj->SetActive(false);
    // A null role also fails this cast and gets the teaching label, but LevelUpClick ignores the
    // click without a role.
    if (!dynamic_cast<const Player*>(_role.get())) {
        _levelBtnText->SetText("传授");
        _levelBtnObj->SetActive(true);
        return;
    }
    _levelBtnText->SetText("升级");
    const bool custom = WuxueManager::IsCustomWuxue(_wuxue->wuxueId);
    _levelBtnObj->SetActive(!custom);
    _levelDescObj->SetActive(custom);
}

void WuxueInfoWindow::LevelUpClick() {
    if (!_role || !_wuxue) return;
    WindowManager& windows = WindowManager::Instance();
    if (dynamic_cast<const Player*>(_role.get())) {
        if (_wuxue->level < Param::wuxueLevelMax) {
            if (_wuxueLevelUpWindow) _wuxueLevelUpWindow->Show(_role, _wuxue);
        } else {
            windows.Error("当前武学已达到最高等级");
        }
        return;
    }
    if (!dynamic_cast<const Dizi*>(_role.get())) return;
    // Teaching is checked in order: a stage for this level, a manual in the bag, then the master's
    // level. The stage comes first because the manual's id is read from it. With nine stages,
    // levels 1 to 9 pass and level 10 is refused as the highest.
    const WuxueManager& wuxues = WuxueManager::Instance();
    const auto data = wuxues.WuxueDatas().Find(_wuxue->wuxueId);
    // a stage exists for every level below the top of a table art; an invented art has none
    const bool hasStage = data && data->wuxueLevelUpStages && _wuxue->level >= 1 &&
                          _wuxue->level <= static_cast<int>(data->wuxueLevelUpStages->size());
    if (!hasStage) {
        windows.Error("当前武学已达到最高等级");
        return;
    }
    const int mijiId = wuxues.GetWuxueLevelUpStage(_wuxue->wuxueId, _wuxue->level).mijiId;
    GameManager& game = GameManager::Instance();
    if (game.GetItemCount(mijiId) <= 0) {
        windows.Error(ItemManager::Instance().ItemNameWithColor(mijiId) + "数量不足");
        return;
    }
    const std::shared_ptr<Wuxue> master = game.GetPlayerWuxue(_wuxue->wuxueId);
    // The master must know the same art at a strictly higher level: a disciple at level 3 needs a
    // master at 4 or above. Not knowing the art gives the same error as a level that is too low.
    if (master && _wuxue->level < master->level) {
        if (_wuxueChuanshouWindow) _wuxueChuanshouWindow->Show(_role, _wuxue);
        return;
    }
    windows.Error("掌门武学等级不足，无法传授");
}
