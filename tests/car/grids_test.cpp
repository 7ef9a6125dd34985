/*
 * Checks the arithmetic that turns points into cells and back, for the two kinds of grid. BaseGrid
 * names a cell by row and column counted from one outwards from its origin, while Grids numbers
 * the cells of a bounded region. Most tests need no engine; just the drawing of the lines does.
 */
#include "car/grids/base_grid.h"
#include "car/grids/numbered_grid.h"
#include "runtime/display/shapes.h"
#include "support/engine_test.h"

namespace tw::car {
namespace {

using test::IsAt;

// Indices round away from the origin: x = 80 with cells of 40 gives column 2, and 80.5 gives
// column 3. In the same way -50 gives -2, and a coordinate of exactly 0 has index 0, whose centre
// is 0 itself.
TEST(BaseGrid, ABorderBelongsToTheCellNearerTheOrigin) {
    BaseGrid grid({0, 0}, {40, 30});
    EXPECT_EQ(grid.gridInPosition({80, 30}).id.text(), "1,2");
    EXPECT_THAT(grid.gridInPosition({80, 30}).center, IsAt(60, 15));
    EXPECT_EQ(grid.gridInPosition({80.5, 30.5}).id.text(), "2,3");
    EXPECT_THAT(grid.gridInPosition({0, 10}).center, IsAt(0, 15));
    EXPECT_EQ(grid.getIndexInPostion({-50, 10}), (GridId{1, -2}));
}

// Before the cells are cached, column -2 has its centre at -60. Once cacheGrids has run, the same
// point gets the cell on the board at 60, so the answer depends on the order of the calls.
TEST(BaseGrid, APointOffTheBoardSharesItsMirrorImagesCell) {
    BaseGrid grid({0, 0}, {40, 40});
    EXPECT_THAT(grid.gridInPosition({-50, 10}).center, IsAt(-60, 20));
    grid.cacheGrids({100, 100});
    EXPECT_THAT(grid.gridInPosition({-50, 10}).center, IsAt(60, 20));
}

// The search looks for digits, a comma and digits, with no sign between them. In "x,-2,3,4" the
// minus is passed over and 2,3 is found, but "3,-4" holds no such pair, and a number too large to
// store is refused.
TEST(GridId, ReadsTheFirstPairOfNumbers) {
    EXPECT_EQ(GridId::parse("12,3"), (GridId{12, 3}));
    EXPECT_EQ(GridId::parse("x,-2,3,4"), (GridId{2, 3}));
    for (const auto text : {"", ",", "3", "3,", "3,-4", "99999999999,1"}) EXPECT_FALSE(GridId::parse(text)) << text;
}

// A region of 100 x 50 needs 4 columns of 30 and 3 rows of 20, the last of each reaching past its
// edge. That makes 12 cells, so number 5 opens the second row and 13 does not exist.
TEST(NumberedGrid, CountsRowByRowWithinItsRegion) {
    const Grids grid({0, 0, 100, 50}, {30, 20});
    EXPECT_EQ(grid.getIndexInId(4), (GridId{1, 4}));
    EXPECT_THAT(grid.gridInId(5)->center, IsAt(15, 30));
    EXPECT_EQ(grid.gridInPosition({100, 50})->id, 12);
    EXPECT_FALSE(grid.gridInId(13));
    EXPECT_EQ(grid.getNeighbor({1, 1}, 30).size(), 4u);
}

using GridLines = test::EngineTest;

// Lines at 0, 40, 80 and 120 in both directions make 8. The last one stands at x = 120, beyond the
// width of 100, but ends at the area's height.
TEST_F(GridLines, ReachPastTheArea) {
    auto& board = stage.add<Group>();
    BaseGrid({0, 0}, {40, 40}).debugDraw(board, {100, 100});
    ASSERT_EQ(board.numChildren(), 8u);
    EXPECT_THAT(board.childrenOf<Line>().back()->points().back(), IsAt(120, 100));
}

}  // namespace
}  // namespace tw::car
