#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// A list whose cleared elements stay behind as spares: Next() and push_back() fill the spare in the
// next place first, so a list filled, cleared and filled again keeps the buffers its elements grew.
// Only the elements in use are seen through size(), iteration, copies and comparison.
template <typename T>
class ReusedList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    ReusedList() = default;
    // A list of the given elements in use.
    ReusedList(std::initializer_list<T> items) : _items(items), _count(_items.size()) {}
    // Copies the elements in use; the spares stay behind.
    ReusedList(const ReusedList& other) : _items(other.begin(), other.end()), _count(other._count) {}
    // Copies the elements in use over this list's own, keeping its spares' buffers where it can.
    ReusedList& operator=(const ReusedList& other) {
        if (this == &other) return *this;
        clear();
        for (const T& item : other) push_back(item);
        return *this;
    }
    // Takes the elements and spares over; the other list is left empty.
    ReusedList(ReusedList&& other) noexcept : _items(std::move(other._items)), _count(std::exchange(other._count, 0)) {}
    ReusedList& operator=(ReusedList&& other) noexcept {
        _items = std::move(other._items);
        _count = std::exchange(other._count, 0);
        return *this;
    }
    ~ReusedList() = default;

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.begin() + static_cast<std::ptrdiff_t>(_count); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.begin() + static_cast<std::ptrdiff_t>(_count); }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    T& operator[](std::size_t i) { return _items[i]; }
    const T& operator[](std::size_t i) const { return _items[i]; }
    T& front() { return _items.front(); }
    const T& front() const { return _items.front(); }
    T& back() { return _items[_count - 1]; }
    const T& back() const { return _items[_count - 1]; }

    // Room for n elements in use without the storage moving.
    void reserve(std::size_t n) { _items.reserve(n); }
    // Ends the use of all elements; they stay as spares, as they were.
    void clear() { _count = 0; }

    // The next element put in use: the spare in its place as it was left, or a new default one.
    T& Next() {
        if (_count == _items.size()) _items.emplace_back();
        return _items[_count++];
    }
    // Puts the value in use; a spare in its place is handed back in the value, for the caller to reuse.
    void push_back(T&& value) {
        if (_count == _items.size()) _items.push_back(std::move(value));
        else std::swap(_items[_count], value);
        ++_count;
    }
    // Puts a copy of the value in use, over the spare's buffers where there is one.
    void push_back(const T& value) {
        if (_count == _items.size()) _items.push_back(value);
        else _items[_count] = value;
        ++_count;
    }
    // Puts a new element made from the arguments in use.
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        push_back(T(std::forward<Args>(args)...));
        return back();
    }

    friend bool operator==(const ReusedList& a, const ReusedList& b) {
        return a._count == b._count && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator==(const ReusedList& a, const std::vector<T>& b) {
        return a._count == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::vector<T> _items;   // the elements in use, then the spares
    std::size_t _count = 0;  // how many of _items are in use
};
