#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary from integer ID to a shared record that enumerates in insertion order.
// IDs 0..65535 are found through a table by ID, others through a hash index.
template <typename T>
class CatalogueMap {
public:
    using Entry = std::pair<int, std::shared_ptr<T>>;

    // Adds under a new ID; false (and no change) when the ID is already present.
    bool Add(int id, std::shared_ptr<T> value) {
        if (Lookup(id)) return false;
        Index(id, _entries.size());
        _entries.emplace_back(id, std::move(value));
        return true;
    }
    // Removes an ID; false when it was absent.
    bool Remove(int id) {
        const Entry* entry = Lookup(id);
        if (!entry) return false;
        _entries.erase(_entries.begin() + (entry - _entries.data()));
        std::fill(_small.begin(), _small.end(), 0u);
        _large.clear();
        for (std::size_t i = 0; i < _entries.size(); ++i) Index(_entries[i].first, i);
        return true;
    }
    // The record of an ID, or null.
    std::shared_ptr<T> Find(int id) const {
        const Entry* entry = Lookup(id);
        return entry ? entry->second : nullptr;
    }
    // The record of an ID without a new owner (valid while the entry stays), or null.
    T* Get(int id) const {
        const Entry* entry = Lookup(id);
        return entry ? entry->second.get() : nullptr;
    }
    bool Contains(int id) const { return Lookup(id) != nullptr; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _small.clear();
        _large.clear();
    }
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    // One past the largest ID the table holds.
    static constexpr int kSmallIds = 1 << 16;

    static bool IsSmall(int id) { return id >= 0 && id < kSmallIds; }

    const Entry* Lookup(int id) const {
        if (IsSmall(id)) {
            const auto k = static_cast<std::size_t>(id);
            return k < _small.size() && _small[k] != 0 ? &_entries[_small[k] - 1u] : nullptr;
        }
        auto it = _large.find(id);
        return it == _large.end() ? nullptr : &_entries[it->second];
    }

    void Index(int id, std::size_t position) {
        if (!IsSmall(id)) {
            _large[id] = position;
            return;
        }
        const auto k = static_cast<std::size_t>(id);
        if (k >= _small.size()) _small.resize(k + 1, 0u);
        _small[k] = static_cast<std::uint32_t>(position + 1);  // far fewer than 2^32 entries fit in memory
    }

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _small;            // per ID below kSmallIds: its entry's position + 1, or 0
    std::unordered_map<int, std::size_t> _large;  // the other IDs: their entry's position
};
