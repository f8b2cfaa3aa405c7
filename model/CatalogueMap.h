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
        if (_index.count(id)) return false;
        _index.emplace(id, _entries.size());
        _entries.emplace_back(id, std::move(value));
        return true;
    }
    // Removes an ID; false when it was absent.
    bool Remove(int id) {
        auto it = _index.find(id);
        if (it == _index.end()) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        _index.erase(it);
        for (std::size_t i = 0; i < _entries.size(); ++i) _index[_entries[i].first] = i;
        return true;
    }
    // The record of an ID, or null.
    std::shared_ptr<T> Find(int id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : _entries[it->second].second;
    }
    // The record of an ID without a new owner (valid while the entry stays), or null.
    T* Get(int id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : _entries[it->second].second.get();
    }
    bool Contains(int id) const { return _index.count(id) != 0; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<int, std::size_t> _index;
};
