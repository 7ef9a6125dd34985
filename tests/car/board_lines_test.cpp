#include "car/views/board_lines.h"

#include "car/grids/base_grid.h"
#include "car/parts/config.h"
#include "runtime/display/group.h"
#include "support/app_test.h"

namespace tw::car {
namespace {

using BoardLines = test::AppTest;

// The lines are drawn once into a picture, a frame after it is made, which must look as the lines themselves do and
// cost one object. Until it is whole, it does not show.
TEST_F(BoardLines, AreOnePictureThatLooksLikeTheLinesAndShowsOnlyWhole) {
    const Screen& screen = app.screen;
    const CaptureOptions whole{.area = screen.bounds(), .background = Color::white()};

    auto& shapes = stage.add<Group>();
    const BaseGrid cells({screen.L, screen.T}, app.service<Config>().halfCell() * Config::subGridNumber);
    cells.debugDraw(shapes, screen.size());
    cells.debugDrawSubGrid(shapes, screen.size());
    shapes.setAlpha(0.1);
    const Bitmap drawn = engine.graphics.capture(shapes, whole).value();
    shapes.removeSelf();
    stage.collectRemoved();

    const size_t objectsBefore = stage.objectCount();
    auto& board = stage.add<Group>();
    const Bitmap blank = engine.graphics.capture(board, whole).value();
    addBoardLines(app, board);
    step(1);  // the page that it is built with has enough to do in its own frame
    EXPECT_GT(stage.objectCount(), objectsBefore + 4);
    step(3);  // a quarter of the lines a step, so the last waits yet
    stage.collectRemoved();
    EXPECT_GT(stage.objectCount(), objectsBefore + 4);
    EXPECT_EQ(engine.graphics.capture(board, whole).value(), blank);
    step(1);
    stage.collectRemoved();
    EXPECT_EQ(board.numChildren(), 1u);
    EXPECT_LE(stage.objectCount(), objectsBefore + 4);  // the group, the picture and the picture's two roots
    EXPECT_EQ(engine.graphics.capture(board, whole).value(), drawn);
}

}  // namespace
}  // namespace tw::car
