#include "battle/PositionManager.h"

#include <algorithm>

namespace {
bool IsCell(int position) { return position >= 0 && position <= 8; }

void AppendMissing(std::vector<int>& list, int cell) {
    if (std::find(list.begin(), list.end(), cell) == list.end()) list.push_back(cell);
}
}  // namespace

const std::array<int, 9>& PositionManager::SearchOrder(int position) {
    static const std::array<int, 9> left{0, 3, 6, 1, 4, 7, 2, 5, 8};
    static const std::array<int, 9> middle{1, 4, 7, 0, 3, 6, 2, 5, 8};
    static const std::array<int, 9> right{2, 5, 8, 1, 4, 7, 0, 3, 6};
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
    switch (static_cast<int>(rangeType)) {
        case 1: return RowSamePosition(position);
        case 2: return ColSamePosition(position);
        case 3: return CrossPosition(position);
        case 4: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
        default: return {position};
    }
}

std::vector<int> PositionManager::RowSamePosition(int position) {
    std::vector<int> list{position};
    if (!IsCell(position)) return list;
    int first = position / 3 * 3;
    for (int cell = first; cell < first + 3; ++cell) AppendMissing(list, cell);
    return list;
}

std::vector<int> PositionManager::ColSamePosition(int position) {
    std::vector<int> list{position};
    if (!IsCell(position)) return list;
    for (int cell = position % 3; cell <= 8; cell += 3) AppendMissing(list, cell);
    return list;
}

std::vector<int> PositionManager::CrossPosition(int position) {
    std::vector<int> list = ColSamePosition(position);
    for (int cell : RowSamePosition(position)) AppendMissing(list, cell);
    return list;
}

int PositionManager::PositionCol(int position) { return IsCell(position) ? position % 3 : 1; }
