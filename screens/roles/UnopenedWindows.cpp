/*
 * Holds several disciple and martial-art upgrade windows along with their rows. Rows report clicks
 * through EventManager, and the owning window's subscription records the choice and redraws. The
 * row sets are fixed by the layout: each window collects its row components in Init and
 * initialises them itself. The busiest path raises a disciple's wuxing by consuming another
 * disciple; the inner-art window compares the present level with the next and refuses to open at
 * the maximum.
 */
#include "screens/roles/UnopenedWindows.h"

#include <algorithm>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleText.h"
#include "screens/roles/WuxueWindow.h"

void DiziConsumeItem::Init() {
    _text = RequireComponent<engine::Text>(gameObject(), "Info/Text");
    _image = RequireComponent<engine::Image>(gameObject(), "");
    BindButton(gameObject(), "", [this] { ItemClick(); });
}

// A null disciple gives a blank row, which is how the unfilled end of a page is drawn.
void DiziConsumeItem::Show(std::shared_ptr<Dizi> dizi, bool isSelected) {
    _dizi = std::move(dizi);
    _text->SetText(_dizi ? _dizi->RoleName + " Lv" + std::to_string(_dizi->Level) : "");
    const ColorManager& colors = ColorManager::Instance();
    _image->SetColor(isSelected ? colors.NavNormal : colors.zhenfaNormalColor);
}

// A blank row also emits, with a null disciple, so clicking one clears the window's current
// choice.
void DiziConsumeItem::ItemClick() { EventManager::Instance().Emit(EventText::DiziXiaohaoChoose, std::any(_dizi)); }

void DiziXiaohaoWindow::Init() {
    engine::Object* root = gameObject();
    _diziName = RequireComponent<engine::Text>(root, "Content/CurrentDizi/DiziName");
    _diziDesc = RequireComponent<engine::Text>(root, "Content/CurrentDizi/Content/ScrollView/Viewport/Content/Text");
    _roleName = RequireComponent<engine::Text>(root, "Content/ChooseDizi/RoleName");
    _roleDesc = RequireComponent<engine::Text>(root, "Content/ChooseDizi/Content/ScrollView/Viewport/Content/Text");
    _pageCount = RequireComponent<engine::Text>(root, "Content/DiziList/Page/PageCount");
    // There is no row pool here: the number of rows is whatever the layout contains.
    _diziConsumeItems = RequireObject(root, "Content/DiziList/Content")->GetComponentsInChildren<DiziConsumeItem>(true);
    // Must follow the collection above, since it binds each collected row's text, image and button
    // before Refresh fills them.
    DiziConsumeItemsInit();
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/DiziList/Page/PrePage", [this] { PrePage(); });
    BindButton(root, "Content/DiziList/Page/NextPage", [this] { NextPage(); });
    BindButton(root, "Content/DiziList/Tisheng", [this] { Tisheng(); });
    _subscriptions.Add(
        EventText::DiziXiaohaoChoose,
        EventManager::Action(this, "DiziXiaohaoChoose",
                             [this](const std::string& name, const std::any& d) { DiziXiaohaoChoose(name, d); }));
    Hide();
}

void DiziXiaohaoWindow::DiziConsumeItemsInit() {
    for (DiziConsumeItem* item : _diziConsumeItems) item->Init();
}

void DiziXiaohaoWindow::Show(std::shared_ptr<Dizi> dizi) {
    _dizi = std::move(dizi);
    // Pages count from 1, and every opening starts on the first one.
    _currentPage = 1;
    Refresh();
    gameObject()->SetActive(true);
}

// Redraws everything from _dizi, _chooseDizi and _currentPage. The candidates are fetched anew
// each time, so a disciple just consumed drops out of the list.
void DiziXiaohaoWindow::Refresh() {
    _diziName->SetText("提升弟子：" + (_dizi ? _dizi->RoleName : std::string()));
    _diziDesc->SetText("");
    _roleName->SetText("消耗弟子：" + (_chooseDizi ? _chooseDizi->RoleName : std::string("无")));
    _roleDesc->SetText("");
    std::vector<std::shared_ptr<Dizi>> candidates;
    if (_dizi) candidates = GameManager::Instance().GetXiaohaoDizi(*_dizi);
    const int count = static_cast<int>(candidates.size());
    // Rounds up: if _limit were 8, 17 candidates would give (17 + 7) / 8 = 3 pages. An empty list
    // still counts as one page, which keeps the clamp range below valid.
    _totalPage = std::max(1, (count + _limit - 1) / _limit);
    // The page buttons step without checking bounds and rely on this clamp. It also pulls the page
    // back when the list has shrunk.
    _currentPage = std::clamp(_currentPage, 1, _totalPage);
    _pageCount->SetText(std::to_string(_currentPage) + " / " + std::to_string(_totalPage));
    for (std::size_t i = 0; i < _diziConsumeItems.size(); ++i) {
        // Turns a row position into a list position: with a _limit of 8, row 3 of page 2 is 3 + 8
        // = 11.
        const int index = static_cast<int>(i) + _limit * (_currentPage - 1);
        std::shared_ptr<Dizi> candidate = index < count ? candidates[static_cast<std::size_t>(index)] : nullptr;
        // Worked out before the candidate is moved into the row. The null test keeps blank rows
        // unmarked while nothing is chosen.
        const bool selected = candidate && candidate == _chooseDizi;
        _diziConsumeItems[i]->Show(std::move(candidate), selected);
    }
}

// Stepping back from page 1 gives 0, which Refresh turns into 1 again.
void DiziXiaohaoWindow::PrePage() {
    --_currentPage;
    Refresh();
}

// Stepping past the last page is likewise brought back by Refresh.
void DiziXiaohaoWindow::NextPage() {
    ++_currentPage;
    Refresh();
}

void DiziXiaohaoWindow::DiziXiaohaoChoose(const std::string&, const std::any& udata) {
    // A payload that isn't a std::shared_ptr<Dizi> counts as no choice.
    const auto* dizi = std::any_cast<std::shared_ptr<Dizi>>(&udata);
    _chooseDizi = dizi ? *dizi : nullptr;
    Refresh();
}

// Spends the chosen disciple for one chance at a wuxing point. The order is fixed: check the
// choice, remove the disciple, then roll, so a failed roll still costs the disciple while a
// refused removal costs nothing.
void DiziXiaohaoWindow::Tisheng() {
    // Nothing to consume yet: the button waits for a choice.
    if (!_dizi || !_chooseDizi) return;
    WindowManager& windows = WindowManager::Instance();
    // The chosen disciple must be strictly higher: raising a 3 needs at least a 4, and another 3
    // is refused.
    if (_dizi->wuxing >= _chooseDizi->wuxing) {
        windows.Error("选中弟子悟性不足");
        return;
    }
    // A bag that cannot take the chosen disciple's equipment keeps the disciple, so nothing is rolled.
    if (!GameManager::Instance().RemoveDizi(_chooseDizi)) return;
    // The rate is taken from the wuxing before the raise.
    if (HoloUtils::IsInRate(RoleManager::Instance().WuxingLevelUpRate(_dizi->wuxing))) {
        const int old = _dizi->wuxing;
        ++_dizi->wuxing;
        windows.Prompt("悟性提升成功 Lv" + std::to_string(old) + " => Lv" + std::to_string(_dizi->wuxing));
    } else {
        windows.Error("悟性提升失败");
    }
    // The disciple is gone from the save, so the choice is dropped before redrawing; otherwise its
    // name would stay on show and the pointer would keep it alive.
    _chooseDizi = nullptr;
    Refresh();
}

void QianghuaWuxueItem::Init() {
    engine::Object* root = gameObject();
    _info = RequireObject(root, "Info");
    _null = RequireObject(root, "Null");
    _itemName = RequireComponent<engine::Text>(root, "Info/ItemDesc");
    _icon = RequireObject(root, "Info/Icon");
    BindButton(root, "", [this] { QianghuaWuxueItemClick(); });
}

// Id 0 stands for an empty slot: the Null part replaces the Info part, and the early return avoids
// looking up item data for id 0.
void QianghuaWuxueItem::Show(int itemId) {
    _itemId = itemId;
    _info->SetActive(itemId != 0);
    _null->SetActive(itemId == 0);
    if (itemId == 0) return;
    const ItemManager& items = ItemManager::Instance();
    _itemName->SetText(items.CanyeAttrText(itemId));
    _itemName->SetColor(ColorManager::Instance().LevelColor(items.GetItemData(itemId).ItemLevel));
}

void QianghuaWuxueItem::Selected() { _icon->SetActive(true); }

void QianghuaWuxueItem::Unselected() { _icon->SetActive(false); }

void QianghuaWuxueItem::QianghuaWuxueItemClick() {
    // Empty slots stay silent, so the window never receives id 0 from a row.
    if (_itemId != 0) EventManager::Instance().Emit(EventText::QianghuaWuxueItemClick, std::any(_itemId));
}

void QianghuaWuxueWindow::Init() {
    engine::Object* root = gameObject();
    _title = RequireComponent<engine::Text>(root, "Content/Title");
    _qianghuaWuxueItems = RequireObject(root, "Content/QianghuaList/Content")->GetComponentsInChildren<QianghuaWuxueItem>(true);
    _page = RequireComponent<engine::Text>(root, "Content/QianghuaList/Page/PageCount");
    LoadQianghuaWuxueItems();
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/QianghuaList/Page/PrePage", [this] { PrePageClick(); });
    BindButton(root, "Content/QianghuaList/Page/NextPage", [this] { NextPageClick(); });
    BindButton(root, "Content/Btn", [this] { Submit(); });
    _subscriptions.Add(
        EventText::QianghuaWuxueItemClick,
        EventManager::Action(this, "QianghuaWuxueItemClick",
                             [this](const std::string& name, const std::any& d) { QianghuaWuxueItemClick(name, d); }));
    Hide();
}

// Binds the collected rows. It has to run before any row is shown or marked, because those calls
// use the pointers set here.
void QianghuaWuxueWindow::LoadQianghuaWuxueItems() {
    for (QianghuaWuxueItem* item : _qianghuaWuxueItems) item->Init();
}

void QianghuaWuxueWindow::Show(int wuxueId) {
    _wuxueId = wuxueId;
    const WuxueData& data = WuxueManager::Instance().GetWuxueData(wuxueId);
    // The title names the kind of art whose pages are wanted, taken from the art's table data.
    _title->SetText("请选择" + WuxueTypeName(data.WuxueType) + "武学残页");
    gameObject()->SetActive(true);
}

void QianghuaWuxueWindow::Submit() {
    if (_itemId == 0) WindowManager::Instance().Error("请选择武学或残页");
}

void QianghuaWuxueWindow::QianghuaWuxueItemClick(const std::string&, const std::any& udata) {
    const int* id = std::any_cast<int>(&udata);
    // A payload of another type is ignored and the earlier choice stays.
    if (!id) return;
    _itemId = *id;
    // Every filled row is set one way or the other, which removes the previous marker. Rows are
    // compared by item id, not by position.
    for (QianghuaWuxueItem* item : _qianghuaWuxueItems) {
        if (item->ItemId() == 0) continue;
        if (item->ItemId() == _itemId)
            item->Selected();
        else
            item->Unselected();
    }
}

namespace {

// These two paths are shared by both level-up windows below, whose layouts must therefore nest the
// descriptions alike.
constexpr const char* kCurrentDesc = "Content/Info/CurrentInfo/Desc/ScrollView/Viewport/Content/Text";
constexpr const char* kNextDesc = "Content/Info/NextInfo/Desc/ScrollView/Viewport/Content/Text";

}  // namespace

void LevelUpWuxueWindow::Init() {
    engine::Object* root = gameObject();
    _title = RequireComponent<engine::Text>(root, "Content/WuxueName");
    _currentDesc = RequireComponent<engine::Text>(root, kCurrentDesc);
    _nextDesc = RequireComponent<engine::Text>(root, kNextDesc);
    _needMiji = RequireComponent<engine::Text>(root, "Content/Need/NeedMiji");
    _needExperience = RequireComponent<engine::Text>(root, "Content/Need/NeedExperience");
    _currentRange = RequireComponent<WuxueRange>(root, "Content/Info/CurrentInfo/Range");
    _nextRange = RequireComponent<WuxueRange>(root, "Content/Info/NextInfo/Range");
    // The range displays are components with their own Init, which this window calls for them.
    _currentRange->Init();
    _nextRange->Init();
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/LevelUpBtn", [this] { LevelUpClick(); });
    Hide();
}

void LevelUpWuxueWindow::Show(int wuxueId) {
    _wuxueId = wuxueId;
    gameObject()->SetActive(true);
}

// Uses the same paths as LevelUpWuxueWindow, but has no range displays to bind.
void XinfaLevelUpWindow::Init() {
    engine::Object* root = gameObject();
    _title = RequireComponent<engine::Text>(root, "Content/WuxueName");
    _currentDesc = RequireComponent<engine::Text>(root, kCurrentDesc);
    _nextDesc = RequireComponent<engine::Text>(root, kNextDesc);
    _needMiji = RequireComponent<engine::Text>(root, "Content/Need/NeedMiji");
    _needExperience = RequireComponent<engine::Text>(root, "Content/Need/NeedExperience");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/LevelUpBtn", [this] { LevelUpClick(); });
    Hide();
}

void XinfaLevelUpWindow::Show(std::shared_ptr<Wuxue> wuxue) {
    _wuxue = std::move(wuxue);
    // The window is activated only when Refresh could fill it, so a null or fully raised art
    // doesn't open it.
    if (Refresh()) gameObject()->SetActive(true);
}

// Fills the comparison and the costs, and returns false when there is nothing to raise.
bool XinfaLevelUpWindow::Refresh() {
    if (!_wuxue) return false;
    const WuxueManager& wuxues = WuxueManager::Instance();
    // Checked before the texts are built, because everything below reads data for level + 1.
    if (WuxueManager::IsMaxLevel(_wuxue.get())) {
        WindowManager::Instance().Error("当前武学已达到最高等级");
        return false;
    }
    const int level = _wuxue->level;
    const int id = _wuxue->wuxueId;
    // An art at level 4 reads "Lv4 => Lv5" after its name.
    _title->SetText(wuxues.GetWuxueData(id).wuxueName + " Lv" + std::to_string(level) + " => Lv" +
                    std::to_string(level + 1));
    _currentDesc->SetText(wuxues.WuxueEffectText(id, level));
    _nextDesc->SetText(wuxues.WuxueEffectText(id, level + 1));
    // Costs are stored under the level being reached, so going from 4 to 5 reads the stage of
    // level 5.
    const WuxueLevelUpStage& stage = wuxues.GetWuxueLevelUpStage(id, level + 1);
    const GameManager& game = GameManager::Instance();
    // Shows the number of manuals held against the one needed; that 1 is fixed text, while the
    // manual's id comes from the stage.
    _needMiji->SetText(ItemManager::Instance().ItemNameWithColor(stage.mijiId) + "：" +
                       std::to_string(game.GetItemCount(stage.mijiId)) + " / 1");
    // Experience held, then the amount this stage asks for.
    _needExperience->SetText("经验：" + std::to_string(game.Experience()) + " / " + std::to_string(stage.experience));
    return true;
}
