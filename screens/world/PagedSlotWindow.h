#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/LayoutBind.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"

// How many pooled slots a paged list window shows a page.
inline constexpr int kPagedSlotCount = 10;

// The slot paths of the ten-slot paged windows, page positions 0 to 9.
const std::array<std::string, kPagedSlotCount>& PagedSlotPaths();
// Page count of n entries at `limit` a page: the ceiling, at least 1.
int PageCount(std::size_t entries, int limit);

// A titled list of entries shown ten to a page in pooled slots, with a pager and close buttons.
// Slot is a component with Init() and Show(const Entry*) (null empties it).
template <typename Entry, typename Slot>
class PagedSlotWindow : public UIWindow {
public:
    static constexpr int kSlotCount = kPagedSlotCount;

    // Binds the ten slots, the title, the pager and the close buttons; hides.
    void Init() override;
    // Goes one page back (stops at page 1) and refreshes.
    void PrePage();
    // Goes one page on (stops at the last page) and refreshes.
    void NextPage();

    // The page shown, from 1.
    int currentPage() const { return _currentPage; }
    // The page count of the entries kept (at least 1).
    int totalPage() const { return _totalPage; }

protected:
    // Titles the window, keeps the entries (not copied), goes to page 1, refreshes and activates.
    void ShowEntries(const std::string& title, const std::vector<Entry>& entries);
    // The slot at page position i.
    Slot* slot(int i) const { return _slots.at(static_cast<std::size_t>(i)); }

private:
    // Clamps the page, writes "current / total" and fills the slots from the page's entries.
    void Refresh();

    engine::Text* _title = nullptr;
    engine::Text* _pageText = nullptr;
    std::array<Slot*, kSlotCount> _slots{};
    const std::vector<Entry>* _entries = nullptr;
    int _limit = kSlotCount;
    int _currentPage = 1;
    int _totalPage = 1;
};

template <typename Entry, typename Slot>
void PagedSlotWindow<Entry, Slot>::Init() {
    _entries = nullptr;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i] = RequireComponent<Slot>(gameObject(), PagedSlotPaths()[i]);
        _slots[i]->Init();
    }
    _limit = static_cast<int>(_slots.size());
    _title = RequireComponent<engine::Text>(gameObject(), "Content/Title");
    _pageText = RequireComponent<engine::Text>(gameObject(), "Content/Page/PageCount");
    RequireComponent<engine::Button>(gameObject(), "Content/Page/PrePage")->onClick.AddListener([this] { PrePage(); });
    RequireComponent<engine::Button>(gameObject(), "Content/Page/NextPage")->onClick.AddListener([this] { NextPage(); });
    RequireComponent<engine::Button>(gameObject(), "Image")->onClick.AddListener([this] { Hide(); });
    RequireComponent<engine::Button>(gameObject(), "Content/CloseBtn")->onClick.AddListener([this] { Hide(); });
    Hide();
}

template <typename Entry, typename Slot>
void PagedSlotWindow<Entry, Slot>::ShowEntries(const std::string& title, const std::vector<Entry>& entries) {
    _title->SetText(title);
    _currentPage = 1;
    _entries = &entries;
    Refresh();
    gameObject()->SetActive(true);
}

template <typename Entry, typename Slot>
void PagedSlotWindow<Entry, Slot>::PrePage() {
    --_currentPage;
    Refresh();
}

template <typename Entry, typename Slot>
void PagedSlotWindow<Entry, Slot>::NextPage() {
    ++_currentPage;
    Refresh();
}

template <typename Entry, typename Slot>
void PagedSlotWindow<Entry, Slot>::Refresh() {
    const std::size_t count = _entries ? _entries->size() : 0;
    _totalPage = PageCount(count, _limit);
    _currentPage = std::clamp(_currentPage, 1, _totalPage);
    _pageText->SetText(std::to_string(_currentPage) + " / " + std::to_string(_totalPage));
    for (int i = 0; i < _limit; ++i) {
        const std::size_t index = static_cast<std::size_t>((_currentPage - 1) * _limit + i);
        _slots[static_cast<std::size_t>(i)]->Show(index < count ? &(*_entries)[index] : nullptr);
    }
}
