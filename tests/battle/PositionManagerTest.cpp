/*
 * Pins down the geometry of the 3 by 3 battle grid, whose cells are numbered 0 to 8 row by row:
 * the order in which targets are searched, the cells a range covers, and the results for positions
 * outside the grid.
 */
#include "battle/PositionManager.h"

#include <gtest/gtest.h>

namespace {
using Cells = std::vector<int>;
RangeType Range(int v) { return static_cast<RangeType>(v); }

TEST(PositionManager, SearchOrderFollowsOwnColumn) {
    EXPECT_EQ(PositionManager::GetPositionQueue(4), (Cells{1, 4, 7, 0, 3, 6, 2, 5, 8}));
    EXPECT_EQ(PositionManager::GetPositionQueue(6), (Cells{0, 3, 6, 1, 4, 7, 2, 5, 8}));
    EXPECT_EQ(PositionManager::GetPositionQueue(5), (Cells{2, 5, 8, 1, 4, 7, 0, 3, 6}));
    // Positions outside the grid are searched as if from the middle column; the remainder of 9 by
    // 3 would have given the left one.
    EXPECT_EQ(PositionManager::GetPositionQueue(-1), PositionManager::GetPositionQueue(1));
    EXPECT_EQ(PositionManager::GetPositionQueue(9), PositionManager::GetPositionQueue(7));
}

TEST(PositionManager, RangeShapes) {
    // The centre is listed first, followed by its column and then its row, each in rising order.
    // Range 4 lists the grid in plain cell order, and an unknown range such as 99 covers the
    // centre alone.
    struct Case { int centre; int range; Cells cells; };
    const Case cases[] = {
        {2, 0, {2}},
        {5, 1, {5, 3, 4}},
        {0, 1, {0, 1, 2}},
        {6, 2, {6, 0, 3}},
        {4, 2, {4, 1, 7}},
        {4, 3, {4, 1, 7, 3, 5}},
        {0, 3, {0, 3, 6, 1, 2}},
        {8, 3, {8, 2, 5, 6, 7}},
        {7, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {3, 99, {3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PositionManager::GetPositions(c.centre, Range(c.range)), c.cells)
            << "centre " << c.centre << " range " << c.range;
    }
}

TEST(PositionManager, OutsideTheGridStaysAlone) {
    EXPECT_EQ(PositionManager::RowSamePosition(12), (Cells{12}));
    EXPECT_EQ(PositionManager::ColSamePosition(-3), (Cells{-3}));
    EXPECT_EQ(PositionManager::PositionCol(11), 1);
    EXPECT_EQ(PositionManager::PositionCol(5), 2);
}
}  // namespace
