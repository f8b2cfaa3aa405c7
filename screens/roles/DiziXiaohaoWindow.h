#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/PagedList.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

class Dizi;

// One candidate row of the consume window: a disciple's name and level, tinted when chosen.
class DiziConsumeItem : public engine::Component {
public:
    // Finds "Info/Text" and the row's own image, binds the row's click.
    void Init();
    // Writes the disciple (or nothing for null) and tints by selection.
    void Show(std::shared_ptr<Dizi> dizi, bool isSelected);
    // Emits "DiziXiaohaoChoose" with the row's disciple (null from an empty row).
    void ItemClick();
    const std::shared_ptr<Dizi>& GetDizi() const { return _dizi; }

private:
    std::shared_ptr<Dizi> _dizi;
    engine::Text* _text = nullptr;
    engine::Image* _image = nullptr;
};

// Raises one disciple's insight by consuming another disciple of higher insight.
class DiziXiaohaoWindow : public ModalWindow {
public:
    // Finds its texts and rows, binds the buttons, listens to "DiziXiaohaoChoose"; hides.
    void Init() override;
    // Keeps the disciple, goes to page 1, refreshes, activates; the choice is kept.
    void Show(std::shared_ptr<Dizi> dizi);
    using UIWindow::Show;
    // The two lines, the page counter (clamping the page) and the rows.
    void Refresh();
    // Page back, then refresh.
    void PrePage() { _pager.PrePage(); }
    // Page forward, then refresh.
    void NextPage() { _pager.NextPage(); }
    // The payload as a disciple (null for anything else) becomes the choice; refreshes.
    void DiziXiaohaoChoose(const std::string& eventname, const std::any& udata);
    // Consumes the chosen disciple and rolls the insight raise; no roll when the bag refuses its equipment.
    void Tisheng();
    const std::shared_ptr<Dizi>& ChooseDizi() const { return _chooseDizi; }
    int CurrentPage() const { return _pager.CurrentPage(); }
    int TotalPage() const { return _pager.TotalPage(); }

private:
    // Runs each row's Init.
    void DiziConsumeItemsInit();

    std::shared_ptr<Dizi> _dizi;
    std::shared_ptr<Dizi> _chooseDizi;
    engine::Text* _diziName = nullptr;
    engine::Text* _diziDesc = nullptr;
    engine::Text* _roleName = nullptr;
    engine::Text* _roleDesc = nullptr;
    static constexpr int kLimit = 10;  // rows a page
    PagedList _pager;
    std::vector<DiziConsumeItem*> _diziConsumeItems;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
