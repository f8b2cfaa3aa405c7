#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"

class Dizi;

// One cell of the disciple grid: level, name and gender, the points marker, or empty.
class DiziItem : public engine::Component {
public:
    // Finds the two looks, the marker and the texts, binds the cell's click.
    void Init();
    // Shows the disciple, or the empty look for null.
    void Show(std::shared_ptr<Dizi> dizi);
    // Opens the disciple sheet; an empty cell does nothing.
    void DiziItemClick();
    const std::shared_ptr<Dizi>& dizi() const { return _dizi; }

private:
    engine::Object* _info = nullptr;
    engine::Object* _pointIcon = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _diziName = nullptr;
    engine::Text* _desc = nullptr;
    std::shared_ptr<Dizi> _dizi;
};

// The disciple tab: the disciples against the sect's limit and the level of the next place.
class DiziWindow : public NormalWindow {
public:
    // Lays the tab out, finds the count, hint, page text and cells, listens to "DiziRefresh"; hides.
    void Init() override;
    // Writes the count line, refreshes, activates.
    void Show() override;
    // Page counter (pages by the limit), cells and hint.
    void Refresh();
    int currentPage() const { return _currentPage; }
    int totalPage() const { return _totalPage; }

private:
    engine::Text* _diziDesc = nullptr;
    engine::Text* _info = nullptr;
    std::vector<DiziItem*> _diziItems;
    int _limit = 0;
    int _currentPage = 0;
    int _totalPage = 0;
    engine::Text* _pageText = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// A child window of the disciple sheet that opens on the disciple (renaming, teaching, insight).
class DiziChildWindow : public UIWindow {
public:
    // Opens on the disciple.
    virtual void Show(std::shared_ptr<Dizi> dizi) = 0;
    using UIWindow::Show;
};

// Renames a disciple.
class DiziRenameWindow : public DiziChildWindow {
public:
    // Binds the input, the old name, the backdrop and the submit button; hides.
    void Init() override;
    // Shows the old name, empties the input, activates.
    void Show(std::shared_ptr<Dizi> dizi) override;
    // Refuses a blank name, else renames, tells the sheet and the tab, hides and saves.
    void Submit();

private:
    std::shared_ptr<Dizi> _dizi;
    engine::Text* _text = nullptr;
    engine::InputField* _inputField = nullptr;
};

// The disciple sheet: identity, aptitude, insight, talents and attributes of one disciple, and
// every action on it.
class DiziStatusWindow : public UIWindow {
public:
    // Binds the texts and buttons, inits the child windows, listens to "DiziStatusRefresh"; hides.
    void Init() override;
    // Keeps the disciple, refreshes, activates.
    void Show(std::shared_ptr<Dizi> dizi);
    // Rewrites every text from the disciple (nothing without one).
    void Refresh();
    // Tells the disciple tab to refresh, hides.
    void Close();
    // Asks, then dismisses the disciple.
    void ZhuchuBtnClick();
    const std::shared_ptr<Dizi>& dizi() const { return _dizi; }

private:
    void Zhuchu(const std::shared_ptr<Dizi>& dizi);

    std::shared_ptr<Dizi> _dizi;
    engine::Text* _roleName = nullptr;
    engine::Text* _shenFen = nullptr;
    engine::Text* _ziZhi = nullptr;
    engine::Text* _gender = nullptr;
    engine::Text* _wuXing = nullptr;
    engine::Text* _talents[4] = {};
    engine::Text* _attrs[16] = {};
    engine::Text* _qianneng = nullptr;
    engine::Text* _xinFa = nullptr;
    engine::Text* _wuXue = nullptr;
    engine::Object* _pointIcon = nullptr;
    DiziChildWindow* _diziWuxueWindow = nullptr;
    DiziChildWindow* _diziWuxingWindow = nullptr;
    DiziRenameWindow* _diziRenameWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
