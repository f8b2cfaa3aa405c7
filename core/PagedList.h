#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/LayoutBind.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

// The page count of `entries` at `limit` a page: the ceiling, at least 1.
int PageCount(std::size_t entries, int limit);

// The pager row of a paged list: its "PrePage" and "NextPage" buttons and its "PageCount" text
// ("current / total"). It keeps the page shown, counts the pages and hands each row of the page
// its entry; the window keeps the rows and the entries.
class PagedList {
public:
    // Binds the two buttons and the counter under the row at rowPath below root; `limit` rows make
    // a page. A press moves the page by one and runs `turned` (without one the page only moves).
    void Bind(const engine::Object* root, const std::string& rowPath, int limit, std::function<void()> turned);
    // Binds only the counter text at counterPath below root (a list without page buttons).
    void BindCounter(const engine::Object* root, const std::string& counterPath, int limit);

    // One page back, then the turn action.
    void PrePage();
    // One page on, then the turn action.
    void NextPage();
    // Makes `page` the page shown; the next Count brings it into range.
    void SetPage(int page) { _currentPage = page; }

    // Counts the pages of `entries` (at least 1), clamps the page into them and writes "current / total".
    void Count(std::size_t entries);
    // Calls show(row, entry) for each of the page's rows: the entry at that place, or null past the end.
    template <typename Entry, typename Show>
    void Fill(const std::vector<Entry>& entries, Show&& show) const;
    // Count of the entries, then Fill.
    template <typename Entry, typename Show>
    void ShowPage(const std::vector<Entry>& entries, Show&& show) {
        Count(entries.size());
        Fill(entries, show);
    }

    // The index of the first entry of the page shown.
    std::size_t FirstIndex() const;
    // The page shown, from 1.
    int CurrentPage() const { return _currentPage; }
    // The page count of the last Count.
    int TotalPage() const { return _totalPage; }
    // Rows a page.
    int Limit() const { return _limit; }

private:
    engine::Text* _pageText = nullptr;
    std::function<void()> _turned;
    int _limit = 1;
    int _currentPage = 1;
    int _totalPage = 1;
};

template <typename Entry, typename Show>
void PagedList::Fill(const std::vector<Entry>& entries, Show&& show) const {
    const std::size_t first = FirstIndex();
    for (int row = 0; row < _limit; ++row) {
        const std::size_t index = first + static_cast<std::size_t>(row);
        show(row, index < entries.size() ? &entries[index] : nullptr);
    }
}

// The T of each path below root, in order; a missing one is a layout error.
template <typename T, typename Paths>
std::vector<T*> RequireComponents(const engine::Object* root, const Paths& paths) {
    std::vector<T*> found;
    for (const std::string& path : paths) found.push_back(RequireComponent<T>(root, path));
    return found;
}

// A paged list of pooled rows, each a Row component whose Show(const Entry*) fills it (null empties it).
template <typename Entry, typename Row>
class PagedRows {
public:
    // Keeps the rows (in page order) and runs each one's Init; binds the pager row at pagerPath below
    // root, whose presses run `turned` (without one: Refresh).
    void Bind(std::vector<Row*> rows, const engine::Object* root, const std::string& pagerPath,
              std::function<void()> turned = nullptr);
    // Keeps the entries (not copied; they must outlive the list), goes to page 1 and draws it.
    void Show(const std::vector<Entry>& entries);
    // Keeps the entries (not copied) and draws the page shown, clamped.
    void Draw(const std::vector<Entry>& entries);
    // Draws the page shown (clamped) of the entries kept.
    void Refresh();

    const PagedList& pager() const { return _pager; }
    PagedList& pager() { return _pager; }
    // The row at page position i.
    Row* row(int i) const { return _rows.at(static_cast<std::size_t>(i)); }

private:
    PagedList _pager;
    std::vector<Row*> _rows;
    const std::vector<Entry>* _entries = nullptr;
};

template <typename Entry, typename Row>
void PagedRows<Entry, Row>::Bind(std::vector<Row*> rows, const engine::Object* root, const std::string& pagerPath,
                                 std::function<void()> turned) {
    _entries = nullptr;
    _rows = std::move(rows);
    for (Row* row : _rows) row->Init();
    if (!turned) turned = [this] { Refresh(); };
    _pager.Bind(root, pagerPath, static_cast<int>(_rows.size()), std::move(turned));
}

template <typename Entry, typename Row>
void PagedRows<Entry, Row>::Show(const std::vector<Entry>& entries) {
    _pager.SetPage(1);
    Draw(entries);
}

template <typename Entry, typename Row>
void PagedRows<Entry, Row>::Draw(const std::vector<Entry>& entries) {
    _entries = &entries;
    Refresh();
}

template <typename Entry, typename Row>
void PagedRows<Entry, Row>::Refresh() {
    static const std::vector<Entry> none;
    _pager.ShowPage(_entries ? *_entries : none,
                    [this](int i, const Entry* entry) { _rows[static_cast<std::size_t>(i)]->Show(entry); });
}
