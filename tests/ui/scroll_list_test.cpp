/*
 * Exercises the scrolling list whose items can be pulled out as new objects. The first moves of a
 * touch decide whether it scrolls the list or belongs to an item, and in the latter case a further
 * move creates the object through the new-card renderer. The tests steer that decision with
 * strokes of chosen length and direction, then check the row's x, the notes and the handle to the
 * made object. They also cover flings, bounces, rolling, locks and removal.
 */
#include "ui/lists/dragable_scroll_view.h"
#include "ui_test.h"

namespace tw::test {
namespace {

using namespace ui;

/// A list from x = 500 to 1500 at y = 2000, over thirty items 200 wide.
class ScrollList : public UiTest {
protected:
    static constexpr double startBound = 50;
    // The last item ends at -400 + 200 * 29 + 100 = 5500 in the row and the view ends at 500, so
    // the row must shift by -5000, and by 30 more for the padding after it.
    static constexpr double endBound = -5000 - 30;
    // With the row at 50, the third item's centre is 1000 + 50 - 400 + 2 * 200 = 1050.
    static constexpr Vec2 onThirdItem{1050, 2000};

    ScrollList() {
        list.setPosition({1000, 2000});
        DragableScrollView::Items items;
        for (int i = 0; i < 30; ++i)
            items.emplace_back(row.add<Rect>(Bounds::around({-400 + 200.0 * i, 0}, {200, 200})));
        list.setContent(row, items);
        list.attachNewCardRender([this](DisplayObject& item) {
            // Items are counted from 1, so getItem(3) is the one under onThirdItem.
            note(&item == list.getItem(3) ? "third" : "another");
            made = stage.add<Rect>(Size{100, 100});
            return made.get();
        });
        list.render();
        list.roll(0ms, 100ms);
        // The list ignores touches while it rolls, so each test begins only after the roll is
        // over, with the row at startBound.
        wait(200ms);
    }

    /// Presses, and moves by each step in turn.
    Vec2 stroke(Vec2 at, std::initializer_list<Vec2> steps, Finger finger = 1) {
        press(at, finger);
        for (const Vec2 by : steps) move(at += by, finger);
        // The end point is returned so that the caller can lift the finger where it stopped.
        return at;
    }

    DragableScrollView& list = newHorizontalList(app, stage, {1000, 300}, {.before = 50, .after = 30});
    Group& row = stage.add<Group>();
    Handle<DisplayObject> made;
};

TEST_F(ScrollList, AnUpwardStrokePullsOutAnObjectThatFollowsTheFinger) {
    stroke(onThirdItem, {{0, -80}, {0, -1}});
    EXPECT_FALSE(made);
    // 81 px upward made nothing yet; this next move does. The object first appears where the
    // finger was pressed, not where it is now, and follows from the next move on.
    move({1050, 1900});
    EXPECT_THAT(made->position(), IsAt(1050, 2000));
    move({700, 900});
    lift({700, 900});
    EXPECT_THAT(made->position(), IsAt(700, 900));
    EXPECT_EQ(takeNotes(), Notes{"third"});
    EXPECT_DOUBLE_EQ(row.x(), startBound);

    // Once released, the object no longer follows a finger.
    drag({700, 900}, {100, 100});
    EXPECT_THAT(made->position(), IsAt(700, 900));
}

TEST_F(ScrollList, TheCallersHandlerGetsAMadeUpStartAndThenTheRealFinger) {
    list.onNewDragTouch([this](DisplayObject& object, const DragEvent& event) {
        // Taking the focus at the made-up start sends the later events of this finger to the new
        // object.
        if (event.phase == TouchPhase::Began) engine.input.setFocus(object, event.id);
        note(fmt::format("{} {}", event.fake ? "fake" : "real", event.position.y));
        return true;
    });
    const Vec2 end = stroke(onThirdItem, {{0, -100}, {0, -100}, {0, -100}});
    EXPECT_EQ(app.touchRecord.getTargetTouchCount(made.get()), 1u);
    lift(end);
    // The first move hands the touch over, and the second is used up by the made-up start at the
    // pressed y of 2000. So 1800 is never reported, and the first real position is 1700.
    EXPECT_EQ(takeNotes(), (Notes{"third", "fake 2000", "real 1700", "real 1700"}));
}

TEST_F(ScrollList, ASidewaysStrokeScrollsAndNeverPullsOut) {
    row.setX(-100);
    lift(stroke(onThirdItem, {{-90, -40}, {-200, 0}, {0, -300}, {0, -300}}));
    wait(1s);
    // The deciding step of -90 does not scroll, so only -200 is added to -100. The upward steps
    // afterwards change nothing, and the touch ends without a fling.
    EXPECT_DOUBLE_EQ(row.x(), -300);
    EXPECT_FALSE(made);
}

TEST_F(ScrollList, AFlingCarriesSeventeenTimesItsClampedSpeed) {
    // A last step of 50 gives speed 40, and the row ends at -100 - 50 - 17.17 * 40 = -836.8. Steps
    // of 2 and 500 show the lowest and highest speed, 10 and 180.
    for (const auto& [lastStep, speed] : {std::pair{2.0, 10.0}, {50.0, 40.0}, {500.0, 180.0}}) {
        row.setX(-100);
        lift(stroke(onThirdItem, {{-90, 0}, {-lastStep, 0}}));
        wait(1s);
        EXPECT_NEAR(row.x(), -100 - lastStep - 17.17 * speed, 0.01);
    }
}

TEST_F(ScrollList, ItBouncesBackFromBothEndsAndFollowsItsPadding) {
    lift(stroke(onThirdItem, {{90, 0}, {300, 0}}));
    EXPECT_GT(row.x(), startBound);
    wait(300ms);
    EXPECT_DOUBLE_EQ(row.x(), startBound);

    // The drag ends 100 px short of the bound, so it is the fling that runs past it and has to
    // come back.
    row.setX(endBound + 400);
    lift(stroke(onThirdItem, {{-90, 0}, {-300, 0}}));
    wait(1s);
    EXPECT_DOUBLE_EQ(row.x(), endBound);

    // The padding is edited in place and falls to -170, which moves the bound by 200; the call
    // below brings the row to it.
    list.getPadding().after -= 200;
    list.scrollToProperPosition();
    wait(300ms);
    EXPECT_DOUBLE_EQ(row.x(), endBound + 200);
}

TEST_F(ScrollList, AFixedListGivesItemsInAnyDirectionUnlessTheyAreLocked) {
    list.setListScrollable(false);
    list.lockItem(3);
    // With scrolling off, a sideways stroke of 26 px is enough to choose the item.
    lift(stroke(onThirdItem, {{26, 0}, {5, 0}}));
    EXPECT_FALSE(made);
    list.unlockItem(3);
    lift(stroke(onThirdItem, {{26, 0}, {5, 0}}));
    EXPECT_EQ(takeNotes(), Notes{"third"});
    EXPECT_DOUBLE_EQ(row.x(), startBound);
}

TEST_F(ScrollList, NothingOfOneTouchsDecisionCarriesOverToTheNext) {
    tap(onThirdItem);
    list.lockItem(2);
    // This stroke is on item 2, which is locked. If the tap on item 3 were remembered, that item
    // would be pulled out here.
    lift(stroke(onThirdItem - Vec2{200, 0}, {{0, -100}, {0, -100}}));
    EXPECT_FALSE(made);

    lift(stroke(onThirdItem, {{0, -100}}));  // handed to the item, and lifted before it moves again
    lift(stroke(onThirdItem, {{0, -100}, {0, -100}}));
    EXPECT_EQ(takeNotes(), Notes{"third"});
}

TEST_F(ScrollList, ASecondFingerDoesNotDisturbTheFirst) {
    press(onThirdItem);
    lift(stroke({1400, 2000}, {{-100, 0}, {-100, 0}}, 2), 2);
    // The second finger's sideways stroke has neither scrolled the row nor used up the first
    // finger's choice.
    move({1050, 1900});
    move({1050, 1800});
    EXPECT_DOUBLE_EQ(row.x(), startBound);
    EXPECT_EQ(takeNotes(), Notes{"third"});
}

TEST_F(ScrollList, ItIsDeafWhileItRollsEvenTwiceOver) {
    list.roll(500ms, 1s);
    // The two rolls overlap, and touches must stay off until the later one ends. Its callback
    // already finds the list scrollable again.
    list.roll(500ms, 1s, DragableScrollView::Roll::Right, [this] { note(list.isScrollable() ? "rolled" : "deaf"); });
    lift(stroke(onThirdItem, {{0, -100}, {0, -100}}));
    // Rolling puts the row at the far end at once, then brings it back to the start.
    EXPECT_DOUBLE_EQ(row.x(), endBound);
    wait(1600ms);
    lift(stroke(onThirdItem, {{0, -100}, {0, -100}}));
    EXPECT_EQ(takeNotes(), (Notes{"rolled", "third"}));
}

TEST_F(ScrollList, ItMayGoInTheMiddleOfAFling) {
    lift(stroke(onThirdItem, {{-90, 0}, {-100, 0}}));
    list.removeSelf();
    wait(1s);
    // The fling must stop its timer when the list goes, or it would go on acting on a removed
    // object.
    EXPECT_EQ(engine.timers.activeCount(), 0u);
}

TEST_F(ScrollList, AVerticalListBuildsItsItemsAndGivesThemToTheRight) {
    auto& column = newVerticalList(app, stage, {300, 600}, {.before = 20}, 8);
    column.setPosition({300, 500});
    column.setSeparate(10);
    column.attachCardRender([this](int, DragableScrollView&) -> Rect& { return addBox({}); });
    column.attachNewCardRender([this](DisplayObject&) { return (made = addBox({})).get(); });
    column.onDragRelease([](DisplayObject&) { return false; });
    column.render();
    // The view's top is at 500 - 300 = 200. Adding 20 of padding, a 200 px item, the gap of 10 and
    // half an item gives 530.
    EXPECT_THAT(column.getItem(2)->localToContent(), IsAt(300, 530));

    lift(stroke({300, 530}, {{30, 0}, {10, 0}, {400, 0}}));
    EXPECT_TRUE(made);
    // Returning false from onDragRelease has the object removed, though not in the same instant;
    // the handle then reads as empty.
    wait(300ms);
    EXPECT_FALSE(made);
}

}  // namespace
}  // namespace tw::test
