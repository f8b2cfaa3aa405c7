#pragma once
#include <array>
#include <vector>

enum class RangeType : int;

// Geometry of the 3x3 battle grid: cells 0..8 row by row, row = cell / 3, column = cell % 3.
// Stateless; every call returns a new list the caller may change.
class PositionManager {
public:
    PositionManager() = delete;

    // The nine cells of the opposing grid in the order a role standing at `position` searches them.
    static std::vector<int> GetPositionQueue(int position);
    // The same order as a fixed table (no copy).
    static const std::array<int, 9>& SearchOrder(int position);
    // The cells a range of the given shape covers around the centre cell `position`.
    static std::vector<int> GetPositions(int position, RangeType rangeType);
    // The cell, then the rest of its row ascending; a value outside 0..8 alone.
    static std::vector<int> RowSamePosition(int position);
    // The cell, then the rest of its column ascending; a value outside 0..8 alone.
    static std::vector<int> ColSamePosition(int position);
    // The column list, then the row cells not yet listed.
    static std::vector<int> CrossPosition(int position);
    // The column 0..2 of a cell; 1 for a value outside 0..8.
    static int PositionCol(int position);
};
