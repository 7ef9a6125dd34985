/*
 * Drives touch handlers with simulated presses, moves and lifts, and checks what they leave
 * behind. Each test puts objects on the stage, attaches a handler and then plays gestures, waiting
 * where a handler finishes its work with an animation. The fixture supplies a large sheet to touch
 * and records the dabs of drawing strokes. Gestures within a test build on one another, since each
 * starts from the state that the last one left.
 */
#include "frame/display/groups.h"
#include "graphics/touch/creature_matching.h"
#include "graphics/touch/list_scrolling.h"
#include "graphics/touch/piece_to_target.h"
#include "graphics/touch/stroke_listeners.h"
#include "support/app_test.h"

namespace tw::graphics {
namespace {

using test::IsAt;
using testing::ElementsAre;

// A creature that records what the handler asks of it: the scale of its move animation while it
// plays, and zero once its dancer is removed.
class Bug : public Creature {
public:
    Bug(Parent parent, int kind, Vec2 position) : Creature(parent) {
        nameId = kind;
        speed = {3, 4};
        clampBoundary = {0, 0, 1000, 1000};
        add<Rect>(Size{100, 100});
        setPosition(position);
    }

    void playMove(double scale) override { timeScale = scale; }
    void removeDancer() override { timeScale = 0; }

    double timeScale = 1;
};

class TouchHandlers : public test::AppTest {
protected:
    // The brush size is fixed and each drawn point goes into dabs, so a stroke can be checked
    // without any canvas pixels.
    Drawing drawingWith(double brushSize) {
        return {.getBrushSize = [=] { return brushSize; },
                .onDrawEvent = [this](Vec2 point) { dabs.push_back(point); },
                .invalidate = [] {}};
    }

    Rect& sheet = stage.add<Rect>(Bounds{0, 0, 2000, 2000});
    std::vector<Vec2> dabs;
};

TEST_F(TouchHandlers, ASmoothedStrokeLocksTheOtherCanvasesAndRunsJustPastItsMidpoint) {
    auto& other = stage.add<Group>();
    Drawing& drawing = addCanvasTouchListener(app, sheet, drawingWith(10)).drawing;
    drawing.canvasList = {sheet, other};
    drawing.tiedCanvas = sheet;

    press({100, 100});
    move({103, 104});
    // The move is 5 long, too short for a dab with this brush, but the stroke has already begun
    // and locks the other canvas.
    EXPECT_THAT(dabs, ElementsAre(IsAt(100, 100)));
    EXPECT_TRUE(stopsReceiveTouchEvent(other));
    EXPECT_FALSE(stopsReceiveTouchEvent(sheet));

    move({140, 100});
    // The count is asserted first because the next line indexes into the dabs. The tenth lies
    // halfway between 100 and 140, and one more follows it.
    ASSERT_EQ(dabs.size(), 11u);
    EXPECT_THAT(dabs[9], IsAt(120, 100));
    lift({140, 100});
    EXPECT_FALSE(stopsReceiveTouchEvent(other));
}

TEST_F(TouchHandlers, ASpacedStrokeGoesOnFromItsLastDab) {
    addCanvasTouchListener2(app, sheet, drawingWith(25));
    press({50, 100});
    for (const double x : {100, 112, 121}) move({x, 100});
    // From 105 on the dabs stand 5 apart, a fifth of the brush size, across the ends of single
    // moves at 112 and 121. The last one lies beyond the finger.
    EXPECT_THAT(dabs, ElementsAre(IsAt(50, 100), IsAt(105, 100), IsAt(110, 100), IsAt(115, 100), IsAt(120, 100),
                                  IsAt(125, 100)));
    EXPECT_THAT(addCanvasTouchListener2(app, sheet, drawingWith(10)).interpolation({0, 0}, {10, 0}), IsAt(4, 0));
}

TEST_F(TouchHandlers, AListGlidesResistsAndSpringsBack) {
    auto& list = stage.add<Container>(Size{2000, 2000}).add<Group>();
    list.add<Rect>(Bounds{-1000, -1000, 3000, 1000});
    int resets = 0;
    addTableViewTouchListener(app, list, ScrollAxis::Horizontal).focusChild = {{.reset = [&] { ++resets; }}};

    press({500, 500});
    move({600, 500});
    // The list already stands at its end, so a pull of 100 moves it by half as much, and letting
    // go brings it back.
    EXPECT_EQ(list.x(), 50);
    lift({600, 500});
    wait(250ms);
    EXPECT_EQ(list.x(), 0);

    // One unit a millisecond.
    press({500, 500});
    move({500 - stepTime.count(), 500});
    lift({500 - stepTime.count(), 500});
    wait(1s);
    // The list moves with the finger for one step and then glides a further 157.5.
    EXPECT_NEAR(list.x(), -stepTime.count() - 157.5, 1e-6);
    EXPECT_EQ(resets, 1);

    // Flung past its end.
    drag({500, 500}, {600, 500}, 50ms);
    wait(1s);
    EXPECT_EQ(list.x(), 0);
}

TEST_F(TouchHandlers, APieceFallsUnlessItIsDroppedOnItsOutline) {
    auto& edges = stage.add<EdgeGroup>();
    edges.edgeByName["ear"] = {{900, 900, 1100, 1100}};
    edges.count = 1;
    auto& board = stage.add<Group>();
    // The scale makes local and content positions differ: the ear's centre at 150 in the board is
    // at 300 in content coordinates.
    board.setScale(2);
    auto& ear = board.add<Rect>(Bounds{100, 100, 200, 200});
    int finished = 0;
    moveTouch(app, ear, {.name = "ear", .originalSize = {200, 200}, .tiedEdge = sheet}, edges, [&] { ++finished; });

    drag({300, 300}, {20, 500});
    wait(250ms);
    // The piece is 200 wide in content units, so keeping it whole on the screen puts its centre
    // 100 from the left and bottom edges.
    EXPECT_THAT(ear.localToContent(), IsAt(app.screen.L + 100, app.screen.B - 100));

    drag(ear.localToContent(), {950, 1050});
    wait(250ms);
    // The drop inside the outline moved the ear to the outline's centre. This further drag must
    // change nothing, and the callback must not run a second time.
    drag({1000, 1000}, {500, 500});
    EXPECT_THAT(ear.localToContent(), IsAt(1000, 1000));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(TouchHandlers, ACreatureIsSetFreeUnlessItIsDroppedOnItsTwin) {
    auto& pen = stage.add<Group>();
    auto& garbage = stage.add<Group>();
    auto& score = stage.add<MatchCounter>(Text::Options{});
    auto& bug = pen.add<Bug>(1, Vec2{200, 200});
    auto& twin = pen.add<Bug>(1, Vec2{600, 600});
    pen.add<Bug>(2, Vec2{400, 200});
    addBugTouch(app, bug, {pen, garbage, score});

    // The creature dropped on here is of another kind, so nothing matches and the bug can be
    // dragged on from there.
    drag({200, 200}, {400, 200});
    drag({400, 200}, {1200, 200});
    press(bug.position());
    EXPECT_EQ(bug.timeScale, 2.5);
    lift(bug.position());
    wait(250ms);
    // The drop at 1200 lies outside the boundary. The bug returns to 945, which is the limit of
    // 1000 less half its width of 100 and 5 more.
    EXPECT_THAT(bug.position(), IsAt(945, 200));
    EXPECT_THAT(bug.speed, IsAt(3, 4)) << "though it was caught again on its way back";

    // Being 20 off the twin's centre is near enough for a match, which moves both to the garbage
    // group.
    drag(bug.position(), {620, 620});
    EXPECT_EQ(garbage.numChildren(), 2u);
    EXPECT_EQ(twin.timeScale, 0);
    EXPECT_EQ(score.text(), "x1");
}

TEST_F(TouchHandlers, ADragStopsWhenLockedOrRemoved) {
    auto& handler = addDragEvent(app, sheet);
    handler.lock = true;
    drag({500, 500}, {900, 900});
    handler.lock = false;
    drag({500, 500}, {510, 520});
    handler.removeDragEvent();
    drag({500, 500}, {900, 900});
    // The sheet starts with its centre at (1000, 1000), and of the three drags just the middle
    // one, by (10, 20), takes effect.
    EXPECT_THAT(sheet.position(), IsAt(1010, 1020));
}

}  // namespace
}  // namespace tw::graphics
