#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/PagedList.h"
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
    const std::shared_ptr<Dizi>& GetDizi() const { return _dizi; }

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
    int CurrentPage() const { return _pager.CurrentPage(); }
    int TotalPage() const { return _pager.TotalPage(); }

private:
    engine::Text* _diziDesc = nullptr;
    engine::Text* _info = nullptr;
    std::vector<DiziItem*> _diziItems;
    PagedList _pager;  // a counter only: the tab has no page buttons
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
