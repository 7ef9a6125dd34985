/*
 * Sends presses, moves and lifts through the engine's input and reads off who heard them.
 * Listeners write their letter into one shared string, with '*' for the engine-wide listener, so
 * one comparison shows both the order and where a touch was taken. The last two tests record
 * phases and tap counts instead.
 */
#include "support/engine_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

class Touches : public EngineTest {
protected:
    Touches() {
        engine.input.touch.add([this](const TouchEvent&) { return heard += '*', false; });
    }

    template <typename Object>
    Object& listen(Object& object, char name, bool takes = false) {
        object.touch.add([this, name, takes](const TouchEvent&) { return heard += name, takes; });
        return object;
    }
    TouchArea& box(Group& parent, char name, bool takes = false) {
        return listen(parent.add<TouchArea>(Size{200, 200}), name, takes);
    }
    std::string whoHears(Vec2 point) {
        heard.clear();
        engine.input.press(1, point);
        // Copied before the cancel, which may be heard too and which frees finger 1 for the next
        // press.
        const std::string began = heard;
        engine.input.cancel(1);
        return began;
    }

    std::string heard;
};

TEST_F(Touches, GoToChildrenFrontToBackThenToTheirGroupUntilTaken) {
    TouchArea& back = box(stage, 'z');
    auto& group = listen(stage.add<Group>(), 'g');
    box(group, 'a');
    box(group, 'b');
    EXPECT_EQ(whoHears({0, 0}), "bagz*");
    EXPECT_EQ(whoHears({500, 0}), "*");
    listen(back, 'Z', true).toFront();
    // Both listeners of the box are called, though only the second takes the touch; nothing behind
    // it hears.
    EXPECT_EQ(whoHears({0, 0}), "zZ");
}

TEST_F(Touches, SkipWhatIsHiddenOrClipped) {
    auto& container = stage.add<Container>(Size{100, 100});
    TouchArea& area = box(container, 'a', true);
    // The box reaches to x 100, but its container only to 50.
    EXPECT_EQ(whoHears({80, 0}), "*");
    area.setVisible(false);
    EXPECT_EQ(whoHears({0, 0}), "*");
    area.setHitTestable(true);
    EXPECT_EQ(whoHears({0, 0}), "a");
    container.setVisible(false);
    EXPECT_EQ(whoHears({0, 0}), "*");
}

TEST_F(Touches, FocusHoldsOneFingerAndDiesWithItsObject) {
    TouchArea& holder = box(stage, 'h', true);
    holder.touch.add([&](const TouchEvent& event) { return engine.input.setFocus(holder, event.id), true; });
    press({0, 0}, 1);
    press({500, 0}, 2);
    move({900, 0}, 1);
    move({600, 0}, 2);
    holder.removeSelf();
    move({950, 0}, 1);
    // In turn: h for finger 1, * for finger 2 outside, h for the move held by focus, * for finger
    // 2, and * once the holder is gone.
    EXPECT_EQ(heard, "h*h**");
}

TEST_F(Touches, SuspendingCancelsLiveTouches) {
    std::vector<TouchPhase> phases;
    engine.input.afterTouch.add([&](const TouchEvent& event) { phases.push_back(event.phase); });
    press({0, 0});
    engine.announce(AppEvent::Suspend);
    lift({0, 0});
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
}

TEST_F(Touches, TapsAreCountedAndADragIsNone) {
    std::vector<int> taps;
    box(stage, 'a', true).tap.add([&](const TapEvent& event) { return taps.push_back(event.numTaps), true; });
    tap({0, 0});
    tap({5, 0});
    drag({-90, 0}, {90, 0});
    tap({0, 0});
    // The drag starts and ends on the box, yet it is no tap and starts the count over.
    EXPECT_THAT(taps, ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace tw::test
