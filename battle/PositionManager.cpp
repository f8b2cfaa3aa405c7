/*
 * Works out which grid cells a position reaches, using only the cell number. AddRow and AddCol are
 * the building blocks: each lists the centre first and then its line ascending, and CellList drops
 * repeats, so shapes can be combined by calling one after the other. Their order fixes the order
 * of the result.
 */
#include "battle/PositionManager.h"

namespace {
bool IsCell(int position) { return position >= 0 && position <= 8; }

void AddRow(CellList& list, int position) {
    list.AddMissing(position);
    // Without this check -1 would pass for row 0, since -1 / 3 * 3 is 0.
    if (!IsCell(position)) return;
    // Integer division finds the row's first cell: position 5 gives 3, and the list becomes 5, 3,
    // 4.
    int first = position / 3 * 3;
    for (int cell = first; cell < first + 3; ++cell) list.AddMissing(cell);
}

void AddCol(CellList& list, int position) {
    list.AddMissing(position);
    if (!IsCell(position)) return;
    // Position 5 starts at cell 2 and steps by 3, giving 5, 2, 8.
    for (int cell = position % 3; cell <= 8; cell += 3) list.AddMissing(cell);
}
}  // namespace

const std::array<int, 9>& PositionManager::SearchOrder(int position) {
    static const std::array<int, 9> left{0, 3, 6, 1, 4, 7, 2, 5, 8};
    static const std::array<int, 9> middle{1, 4, 7, 0, 3, 6, 2, 5, 8};
    static const std::array<int, 9> right{2, 5, 8, 1, 4, 7, 0, 3, 6};
    // A position outside the grid searches like the middle column.
    switch (IsCell(position) ? position % 3 : 1) {
        case 0: return left;
        case 2: return right;
        default: return middle;
    }
}

std::vector<int> PositionManager::GetPositionQueue(int position) {
    const auto& order = SearchOrder(position);
    return std::vector<int>(order.begin(), order.end());
}

std::vector<int> PositionManager::GetPositions(int position, RangeType rangeType) {
    return Cells(position, rangeType).ToVector();
}

CellList PositionManager::Cells(int position, RangeType rangeType) {
    CellList list;
    switch (static_cast<int>(rangeType)) {
        case 1: AddRow(list, position); break;
        case 2: AddCol(list, position); break;
        case 3:
            // Column before row: centre 4 gives 4, 1, 7, 3, 5.
            AddCol(list, position);
            AddRow(list, position);
            break;
        case 4:
            // The whole grid in ascending order; the centre is not put first here.
            for (int cell = 0; cell <= 8; ++cell) list.AddMissing(cell);
            break;
        default: list.AddMissing(position); break;
    }
    return list;
}

std::vector<int> PositionManager::RowSamePosition(int position) {
    CellList list;
    AddRow(list, position);
    return list.ToVector();
}

std::vector<int> PositionManager::ColSamePosition(int position) {
    CellList list;
    AddCol(list, position);
    return list.ToVector();
}

std::vector<int> PositionManager::CrossPosition(int position) {
    CellList list;
    AddCol(list, position);
    AddRow(list, position);
    return list.ToVector();
}

int PositionManager::PositionCol(int position) { return IsCell(position) ? position % 3 : 1; }
