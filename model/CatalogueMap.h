#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary from integer ID to a shared record that enumerates in insertion order.
template <typename T>
class CatalogueMap {
public:
    using Entry = std::pair<int, std::shared_ptr<T>>;

    // Adds under a new ID; false (and no change) when the ID is already present.
    bool Add(int id, std::shared_ptr<T> value) {
        if (index_.count(id)) return false;
        index_.emplace(id, entries_.size());
        entries_.emplace_back(id, std::move(value));
        return true;
    }
    // Removes an ID; false when it was absent.
    bool Remove(int id) {
        auto it = index_.find(id);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.erase(it);
        for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }
    // The record of an ID, or null.
    std::shared_ptr<T> Find(int id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool Contains(int id) const { return index_.count(id) != 0; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, std::size_t> index_;
};
