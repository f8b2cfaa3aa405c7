/*
 * Draws a paged grid of martial arts for the chosen type filter and forwards cell clicks to the
 * info view. Filter clicks, page turns and the refresh event all lead to Refresh, which asks the
 * game for the arts of _wuxueType and lets the pager hand them to the cells. A cell knows nothing
 * of the window: it puts its art on the event bus, and the window's own subscription picks it up
 * there. Init has to run first, because it collects the cells, headers and pager bindings that the
 * other methods use.
 */
#include "screens/roles/WuxueWindow.h"

#include <algorithm>
#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/Icons.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/world/HeaderNav.h"

namespace {

// The ten filter headers in WuxueNavType order.
constexpr const char* kNavPaths[10] = {"Nav/Quanbu", "Nav/Quan",  "Nav/Jianshu", "Nav/Daofa", "Nav/Gunfa",
                                       "Nav/Qimen",  "Nav/Anqi",  "Nav/Yishu",   "Nav/Dushu", "Nav/Xinfa"};

}  // namespace

void WuxueItem::Init() {
    engine::Object* root = GameObject();
    _wuxueName = RequireComponent<engine::Text>(root, "Info/ItemName");
    _level = RequireComponent<engine::Text>(root, "Info/Count");
    _info = RequireObject(root, "Info");
    _null = RequireObject(root, "Null");
    BindButton(root, "", [this] { WuxueItemClick(); });
}

void WuxueItem::Show(std::shared_ptr<Wuxue> wuxue) {
    _wuxue = std::move(wuxue);
    // A null art and an id without a table row both give null data, so either one switches the
    // cell to its Null group.
    const auto data = _wuxue ? WuxueManager::Instance().WuxueDatas().Find(_wuxue->wuxueId) : nullptr;
    _info->SetActive(static_cast<bool>(data));
    _null->SetActive(!data);
    if (!data) return;
    _wuxueName->SetText(data->wuxueName);
    _wuxueName->SetColor(ColorManager::Instance().LevelColor(data->wuxueLevel));
    ShowPicture(GameObject(), "Info/School", WuxueSchoolSprite(data->WuxueType));
    _level->SetText("等级：" +
                    (_wuxue->level == Param::wuxueLevelMax ? std::string("Max") : std::to_string(_wuxue->level)));
}

void WuxueItem::WuxueItemClick() {
    // The payload is a std::any holding exactly a shared_ptr<Wuxue>; a listener must cast to that
    // same type or it gets nothing.
    if (_wuxue) EventManager::Instance().Emit(EventText::WuxueItemClick, std::any(_wuxue));
}

void WuxueWindow::Init() {
    _wuxueType = WuxueNavType::全部;
    engine::Object* root = GameObject();
    _wuxueItems = RequireObject(root, "Content")->GetComponentsInChildren<WuxueItem>(true);
    for (WuxueItem* item : _wuxueItems) item->Init();
    for (int i = 0; i < 10; ++i) _navs[i] = RequireComponent<HeaderNav>(root, kNavPaths[i]);
    _pager.Bind(root, "Page", static_cast<int>(_wuxueItems.size()), [this] { Refresh(); });
    // The array index is cast to the filter, so index 2, "Nav/Jianshu", selects the filter with
    // value 2. Reordering kNavPaths without the enum would pair headers with wrong filters.
    for (int i = 0; i < 10; ++i)
        BindButton(root, kNavPaths[i], [this, i] { WuxueNavClick(static_cast<WuxueNavType>(i)); });
    _subscriptions.Add(EventText::WuxueItemClick,
                       EventManager::Action(this, "WuxueItemClick", [](const std::string&, const std::any& udata) {
                           // The pointer form of any_cast yields null for another payload type
                           // instead of throwing; null is then passed on as the art.
                           const auto* wuxue = std::any_cast<std::shared_ptr<Wuxue>>(&udata);
                           WuxueInfoShow(GameManager::Instance().Player(), wuxue ? *wuxue : nullptr);
                       }));
    _subscriptions.Add(EventText::WuxueInfoRefresh,
                       EventManager::Action(this, "WuxueInfoRefresh",
                                            [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void WuxueWindow::Show() {
    _pager.SetPage(1);
    Refresh();
    GameObject()->SetActive(true);
}

void WuxueWindow::WuxueNavClick(WuxueNavType wuxueType) {
    // Resetting all ten headers first means the previous selection need not be remembered.
    for (HeaderNav* nav : _navs) nav->Normal();
    _navs[static_cast<int>(wuxueType)]->Selected();
    _wuxueType = wuxueType;
    _pager.SetPage(1);
    Refresh();
}

void WuxueWindow::NextPageClick() { _pager.NextPage(); }

void WuxueWindow::PrePageClick() { _pager.PrePage(); }

void WuxueWindow::Refresh() {
    // Without a loaded save there is no list to read, and a limit of zero leaves no cell to fill.
    if (!GameManager::Instance().save || _pager.Limit() <= 0) return;
    // Here i is the cell's place on the page, not in the whole list; a null pointer clears that
    // cell, so no art of an earlier page lingers.
    _pager.ShowPage(GameManager::Instance().GetWuxues(_wuxueType), [this](int i, const std::shared_ptr<Wuxue>* wuxue) {
        _wuxueItems[static_cast<std::size_t>(i)]->Show(wuxue ? *wuxue : nullptr);
    });
}
