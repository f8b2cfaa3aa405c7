#pragma once
#include <array>
#include <cstddef>
#include <vector>

enum class RangeType : int;

// Up to nine distinct cells in the order they were added, held in place.
class CellList {
public:
    // Appends the cell unless it is listed already (or nine are listed).
    void AddMissing(int cell) {
        for (std::size_t i = 0; i < _size; ++i)
            if (_cells[i] == cell) return;
        if (_size < _cells.size()) _cells[_size++] = cell;
    }
    const int* begin() const { return _cells.data(); }
    const int* end() const { return _cells.data() + _size; }
    std::size_t size() const { return _size; }
    // The cells as a list the caller may change.
    std::vector<int> ToVector() const { return std::vector<int>(begin(), end()); }

private:
    std::array<int, 9> _cells{};
    std::size_t _size = 0;
};

// Geometry of the 3x3 battle grid: cells 0..8 row by row, row = cell / 3, column = cell % 3.
// Stateless; every list-returning call returns a new list the caller may change.
class PositionManager {
public:
    PositionManager() = delete;

    // The nine cells of the opposing grid in the order a role standing at `position` searches them.
    static std::vector<int> GetPositionQueue(int position);
    // The same order as a fixed table (no copy).
    static const std::array<int, 9>& SearchOrder(int position);
    // The cells a range of the given shape covers around the centre cell `position`.
    static std::vector<int> GetPositions(int position, RangeType rangeType);
    // The same cells without a heap list.
    static CellList Cells(int position, RangeType rangeType);
    // The cell, then the rest of its row ascending; a value outside 0..8 alone.
    static std::vector<int> RowSamePosition(int position);
    // The cell, then the rest of its column ascending; a value outside 0..8 alone.
    static std::vector<int> ColSamePosition(int position);
    // The column list, then the row cells not yet listed.
    static std::vector<int> CrossPosition(int position);
    // The column 0..2 of a cell; 1 for a value outside 0..8.
    static int PositionCol(int position);
};
