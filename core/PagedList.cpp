/*
 * Pages a list in two steps: a button press moves the page number unchecked and runs the turn
 * action, and the next Count clamps that number and writes the counter.
 */
#include "core/PagedList.h"

#include <algorithm>
#include <utility>

#include "core/LayoutBind.h"

int PageCount(std::size_t entries, int limit) {
    const auto size = static_cast<std::size_t>(std::max(1, limit));
    // Integer division that rounds up: 21 entries at 10 a page give 30 / 10 = 3, while 0 entries
    // give 9 / 10 = 0, raised to 1.
    return std::max(1, static_cast<int>((entries + size - 1) / size));
}

void PagedList::Bind(const engine::Object* root, const std::string& rowPath, int limit, std::function<void()> turned) {
    BindCounter(root, rowPath + "/PageCount", limit);
    _turned = std::move(turned);
    BindButton(root, rowPath + "/PrePage", [this] { PrePage(); });
    BindButton(root, rowPath + "/NextPage", [this] { NextPage(); });
}

void PagedList::BindCounter(const engine::Object* root, const std::string& counterPath, int limit) {
    _pageText = RequireComponent<engine::Text>(root, counterPath);
    _limit = limit;
}

void PagedList::PrePage() {
    --_currentPage;
    if (_turned) _turned();
}

void PagedList::NextPage() {
    ++_currentPage;
    if (_turned) _turned();
}

void PagedList::Count(std::size_t entries) {
    _totalPage = PageCount(entries, _limit);
    _currentPage = std::clamp(_currentPage, 1, _totalPage);
    if (_pageText) _pageText->SetText(std::to_string(_currentPage) + " / " + std::to_string(_totalPage));
}

std::size_t PagedList::FirstIndex() const {
    // Page 3 at 10 a page starts at index 20.
    return static_cast<std::size_t>(std::max(0, _currentPage - 1)) * static_cast<std::size_t>(_limit);
}
