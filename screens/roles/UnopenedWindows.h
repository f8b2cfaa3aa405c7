#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"

class Dizi;
class Wuxue;
class WuxueRange;

// One candidate row of the consume window: a disciple's name and level, tinted when chosen.
class DiziConsumeItem : public engine::Component {
public:
    // Finds "Info/Text" and the row's own image, binds the row's click.
    void Init();
    // Writes the disciple (or nothing for null) and tints by selection.
    void Show(std::shared_ptr<Dizi> dizi, bool isSelected);
    // Emits "DiziXiaohaoChoose" with the row's disciple (null from an empty row).
    void ItemClick();
    const std::shared_ptr<Dizi>& dizi() const { return _dizi; }

private:
    std::shared_ptr<Dizi> _dizi;
    engine::Text* _text = nullptr;
    engine::Image* _image = nullptr;
};

// Raises one disciple's insight by consuming another disciple of higher insight.
class DiziXiaohaoWindow : public UIWindow {
public:
    // Finds its texts and rows, binds the buttons, listens to "DiziXiaohaoChoose"; hides.
    void Init() override;
    // Keeps the disciple, goes to page 1, refreshes, activates; the choice is kept.
    void Show(std::shared_ptr<Dizi> dizi);
    using UIWindow::Show;
    // The two lines, the page counter (clamping the page) and the rows.
    void Refresh();
    // Page back, then refresh.
    void PrePage();
    // Page forward, then refresh.
    void NextPage();
    // The payload as a disciple (null for anything else) becomes the choice; refreshes.
    void DiziXiaohaoChoose(const std::string& eventname, const std::any& udata);
    // Consumes the chosen disciple and rolls the insight raise; no roll when the bag refuses its equipment.
    void Tisheng();
    const std::shared_ptr<Dizi>& chooseDizi() const { return _chooseDizi; }
    int currentPage() const { return _currentPage; }
    int totalPage() const { return _totalPage; }

private:
    // Runs each row's Init.
    void DiziConsumeItemsInit();

    std::shared_ptr<Dizi> _dizi;
    std::shared_ptr<Dizi> _chooseDizi;
    engine::Text* _diziName = nullptr;
    engine::Text* _diziDesc = nullptr;
    engine::Text* _roleName = nullptr;
    engine::Text* _roleDesc = nullptr;
    engine::Text* _pageCount = nullptr;
    int _currentPage = 1;
    int _totalPage = 1;
    const int _limit = 10;
    std::vector<DiziConsumeItem*> _diziConsumeItems;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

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
class QianghuaWuxueWindow : public UIWindow {
public:
    // Finds title, rows and counter, binds the buttons, listens to "QianghuaWuxueItemClick"; hides.
    void Init() override;
    // Keeps the art, writes the title, activates.
    void Show(int wuxueId);
    using UIWindow::Show;
    // Nothing to redraw: the rows are never filled.
    void Refresh() {}
    // Page forward only.
    void NextPageClick() { ++_currentPage; }
    // Page back only.
    void PrePageClick() { --_currentPage; }
    // Asks for a choice when none is made.
    void Submit();
    // Keeps the id and marks the rows that carry it.
    void QianghuaWuxueItemClick(const std::string& eventname, const std::any& udata);
    int itemId() const { return _itemId; }
    int currentPage() const { return _currentPage; }

private:
    // Runs each row's Init.
    void LoadQianghuaWuxueItems();

    int _wuxueId = 0;
    int _itemId = 0;
    engine::Text* _title = nullptr;
    std::vector<QianghuaWuxueItem*> _qianghuaWuxueItems;
    int _currentPage = 1;
    int _totalPage = 1;
    engine::Text* _page = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// A level-up view of a martial art whose refresh and level-up button do nothing.
class LevelUpWuxueWindow : public UIWindow {
public:
    // Finds the texts and both range previews (initialising them), binds the buttons; hides.
    void Init() override;
    // Keeps the art and activates without refreshing.
    void Show(int wuxueId);
    using UIWindow::Show;
    // Does nothing.
    void Refresh() {}
    // Does nothing.
    void LevelUpClick() {}
    int wuxueId() const { return _wuxueId; }

private:
    int _wuxueId = 0;
    engine::Text* _title = nullptr;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _nextDesc = nullptr;
    engine::Text* _needMiji = nullptr;
    engine::Text* _needExperience = nullptr;
    WuxueRange* _currentRange = nullptr;
    WuxueRange* _nextRange = nullptr;
};

// A level-up view of an inner art that fills its texts; its level-up button does nothing.
class XinfaLevelUpWindow : public UIWindow {
public:
    // Finds the texts, binds the buttons; hides.
    void Init() override;
    // Keeps the art, refreshes, activates (stays closed at the top level).
    void Show(std::shared_ptr<Wuxue> wuxue);
    using UIWindow::Show;
    // Title, both effect texts, manual and experience lines; false at the top level.
    bool Refresh();
    // Does nothing.
    void LevelUpClick() {}

private:
    std::shared_ptr<Wuxue> _wuxue;
    engine::Text* _title = nullptr;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _nextDesc = nullptr;
    engine::Text* _needMiji = nullptr;
    engine::Text* _needExperience = nullptr;
};
