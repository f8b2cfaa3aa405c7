#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/PagedList.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"
#include "model/GameManager.h"

class HeaderNav;
class Role;
class Wuxue;
class WuxueInfoWindow;

// One cell of the martial-arts grid: an art's name in its grade colour and its level, or empty.
class WuxueItem : public engine::Component {
public:
    // Finds the name, level and the two groups, binds the cell's click.
    void Init();
    // Fills the cell with the art, or shows it empty.
    void Show(std::shared_ptr<Wuxue> wuxue);
    // Emits "WuxueItemClick" with the art; an empty cell emits nothing.
    void WuxueItemClick();
    const std::shared_ptr<Wuxue>& GetWuxue() const { return _wuxue; }

private:
    std::shared_ptr<Wuxue> _wuxue;
    engine::Text* _wuxueName = nullptr;
    engine::Text* _level = nullptr;
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
};

// The martial-arts tab: the hero's arts and inner arts by type filter, a page of cells at a time.
class WuxueWindow : public UIWindow {
public:
    // Collects the cells and headers, binds paging and filters, listens to "WuxueItemClick" and
    // "WuxueInfoRefresh"; hides the tab.
    void Init() override;
    // Page 1 of the current filter, then activates.
    void Show() override;
    // Selects the filter's header, shows its first page.
    void WuxueNavClick(WuxueNavType wuxueType);
    void NextPageClick();
    void PrePageClick();
    // Redraws the page (clamped) of the current filter.
    void Refresh();
    int CurrentPage() const { return _pager.CurrentPage(); }
    int TotalPage() const { return _pager.TotalPage(); }
    int Limit() const { return _pager.Limit(); }
    WuxueNavType GetWuxueType() const { return _wuxueType; }

private:
    std::vector<WuxueItem*> _wuxueItems;
    PagedList _pager;
    HeaderNav* _navs[10] = {};
    WuxueNavType _wuxueType = WuxueNavType::全部;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
