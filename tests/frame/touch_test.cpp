/*
 * Drives scripted fingers over two touch areas and checks what the record of touches, the focus
 * manager and the screen cover let through. Each test sets up its listeners first, then presses,
 * moves and lifts at fixed points. The record's tests register through record, the others through
 * captureOnLeft, and the phases gathered in heard are compared with an exact list.
 */
#include "frame/display/groups.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public AppTest {
protected:
    static constexpr Vec2 onLeft{100, 100}, onRight{500, 100}, onNothing{1000, 1000};

    /// Registers `left` to capture every finger that comes down on it.
    void captureOnLeft() {
        app.touchManager.registerHandler(left, left, [this](const ManagedTouch& event) {
            if (event.phase == Began) app.touchManager.setFocus(left, event.id);
            // Began passes on its own; later phases are noted only while left holds the finger's
            // focus.
            if (event.phase == Began || event.isFocused) heard.push_back(event.phase);
            return true;
        });
    }

    TouchArea& left = stage.add<TouchArea>(Bounds::around(onLeft, {100, 100}));
    TouchArea& right = stage.add<TouchArea>(Bounds::around(onRight, {100, 100}));
    TouchRecordMgr& record = app.touchRecord;
    std::vector<TouchPhase> heard;
};

TEST_F(Touches, ACheckedListenerIsDeafWhileTwoFingersRestOnItsKind) {
    const auto anyObject = [](const DisplayObject&) { return true; };
    record.addFunctionListener(left, TOUCH_BLOCKER, anyObject);
    right.touch.add(TOUCH_BLOCKER);
    record.addFunctionListener(
        right, [this](const TouchEvent& event) { return heard.push_back(event.phase), true; }, anyObject);

    press(onLeft, 1);
    press(onRight, 2);
    // Finger 2's Began is withheld because two fingers rest on TOUCH_BLOCKER objects. Once finger
    // 1 lifts, one is left and its Ended gets through.
    EXPECT_THAT(heard, IsEmpty());
    lift(onLeft, 1);
    lift(onRight, 2);
    EXPECT_THAT(heard, ElementsAre(Ended));
}

TEST_F(Touches, TheRecordKnowsWhereEachFingerBeganAndForgetsEveryEnd) {
    record.addFunctionListener(left, TOUCH_BLOCKER);
    right.touch.add(TOUCH_BLOCKER);
    press(onLeft, 1);
    move({110, 120}, 1);
    press(onNothing, 2);
    cancelAllTouchEvent(stage);
    // Two fingers are down but the count is one: the finger that came down on nothing adds none.
    EXPECT_EQ(record.getTargetTouchCount(nullptr), 1);
    EXPECT_THAT(record.getTargetTouchEvents(&left).at(0).position, IsAt(110, 120));

    left.removeSelf();
    EXPECT_EQ(record.getTargetTouchCount(nullptr), 1);
    lift(onRight, 1);
    lift(onRight, 2);
    EXPECT_EQ(record.getAllTouchCount(), 0);
}

TEST_F(Touches, AHolderFollowsItsFingerOffItself) {
    captureOnLeft();
    // Registering twice under the same target and key must not double the phases.
    captureOnLeft();
    press(onLeft);
    move(onNothing);
    lift(onNothing);
    EXPECT_THAT(heard, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(app.touchManager.getActiveTouchesCount(left), 0);
}

TEST_F(Touches, AHolderIsToldWhenItsFingerEndsOnSomethingElseOrItIsUnregistered) {
    captureOnLeft();
    right.touch.add(TOUCH_BLOCKER);
    press(onLeft);
    lift(onRight);
    press(onLeft);
    app.touchManager.unregister(left, left);
    // The unregister has already sent the second Cancelled, so this lift adds nothing.
    lift(onLeft);
    EXPECT_THAT(heard, ElementsAre(Began, Cancelled, Began, Cancelled));
}

TEST_F(Touches, AHolderThatLostItsListenersHearsNoMore) {
    captureOnLeft();
    press(onLeft);
    removeAllEvent(left);
    lift(onNothing);
    EXPECT_THAT(heard, ElementsAre(Began));
}

TEST_F(Touches, TheScreenCoverBlocksOnlyWhileRaised) {
    captureOnLeft();
    app.screenCover.raise();
    // The cover keeps no count: one lower undoes both raises.
    app.screenCover.raise();
    tap(onLeft);
    EXPECT_THAT(heard, IsEmpty());
    app.screenCover.lower();
    tap(onLeft);
    EXPECT_THAT(heard, ElementsAre(Began, Ended));
}

}  // namespace
}  // namespace tw::test
