#pragma once
#include <any>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/PagedList.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// One row of the page picker: a martial-art page item, or the empty look for 0.
class QianghuaWuxueItem : public engine::Component {
public:
    // Finds the two looks, the text and the marker, binds the row's click.
    void Init();
    // Filled look with the page's attribute text for a non-zero id, empty look for 0.
    void Show(int itemId);
    // Shows the selection marker.
    void Selected();
    // Hides the selection marker.
    void Unselected();
    // Emits "QianghuaWuxueItemClick" with the id, only for a non-zero id.
    void QianghuaWuxueItemClick();
    int ItemId() const { return _itemId; }

private:
    int _itemId = 0;
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
    engine::Object* _icon = nullptr;
};

// A picker of martial-art pages for an art; its rows are not filled by any code.
class QianghuaWuxueWindow : public ModalWindow {
public:
    // Finds title, rows and counter, binds the buttons, listens to "QianghuaWuxueItemClick"; hides.
    void Init() override;
    // Keeps the art, writes the title, activates.
    void Show(int wuxueId);
    using UIWindow::Show;
    // Nothing to redraw: the rows are never filled.
    void Refresh() {}
    // Page forward only.
    void NextPageClick() { _pager.NextPage(); }
    // Page back only.
    void PrePageClick() { _pager.PrePage(); }
    // Asks for a choice when none is made.
    void Submit();
    // Keeps the id and marks the rows that carry it.
    void QianghuaWuxueItemClick(const std::string& eventname, const std::any& udata);
    int ItemId() const { return _itemId; }
    int CurrentPage() const { return _pager.CurrentPage(); }

private:
    // Runs each row's Init.
    void LoadQianghuaWuxueItems();

    int _wuxueId = 0;
    int _itemId = 0;
    engine::Text* _title = nullptr;
    std::vector<QianghuaWuxueItem*> _qianghuaWuxueItems;
    PagedList _pager;  // its presses only move the page: nothing redraws or counts
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
