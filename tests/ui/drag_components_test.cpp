/*
 * Drives the interactive components with simulated fingers and frames, then checks where the
 * target ends up and what the callbacks report. The fixture gives every test a fresh box at (1000,
 * 1000). Callbacks write short notes, and takeNotes is compared with the full expected list, so an
 * extra or missing call fails just as a wrong value does.
 */
#include "ui/components/dials.h"
#include "ui/components/endless_moving.h"
#include "ui/components/sliders.h"
#include "ui/components/tab_control.h"
#include "ui/components/tap.h"
#include "ui/helpers/breathe.h"
#include "ui_test.h"

namespace tw::test {
namespace {

using namespace ui;

class Components : public UiTest {
protected:
    static constexpr Vec2 home{1000, 1000};

    static Vec2 onRim(double degrees) { return home + Vec2{80, 0}.rotated(degrees); }

    Rect& box = addBox(home);
};

TEST_F(Components, ADraggableKeepsUnderTheFingerInAScaledParent) {
    Group& half = stage.add<Group>();
    half.setScale(0.5);
    half.insert(box);
    Component::add<Draggable>(app, box, {.onEnded = noting("ended")});
    // At half scale the box at (1000, 1000) shows at (500, 500), so the finger's 400 by 200 px
    // must become 800 by 400 in the parent's own units.
    drag({500, 500}, {900, 700});
    EXPECT_THAT(box.localToContent(), IsAt(900, 700));
    EXPECT_EQ(takeNotes(), Notes{"ended"});
}

TEST_F(Components, AKnobAddsUpSmallTurnsAcrossTheHalfCircle) {
    const auto onControl = [this](const JoystickControl& control) { note(fmt::format("{:.0f}", control.deltaAngle)); };
    Component::add<Joystick>(app, box, {.base = box, .onControl = onControl});
    press(onRim(176));
    move(onRim(179));
    // An angle measured from -180 to 180 jumps here from 179 to -178, and a plain difference would
    // be -357 instead of 3. The single note of 6 shows that the first 3 degrees were saved up, not
    // reported alone.
    move(onRim(182));
    EXPECT_EQ(takeNotes(), Notes{"6"});
    EXPECT_NEAR(box.rotation(), 6, 1e-6);
}

TEST_F(Components, AWheelStopsPastItsLimitAndSpringsBack) {
    const auto onControl = [this](const SteerControl& control) { note(fmt::format("{:.2f}", control.value)); };
    Component::add<Steer>(app, box, {.onControl = onControl});
    press(onRim(0));
    // The turn to 85 leaves the rotation at 75, and 1.07 is noted once.
    for (const double angle : {5, 75, 85}) move(onRim(angle));
    EXPECT_NEAR(box.rotation(), 75, 1e-6);
    lift(onRim(85));
    wait(400ms);
    EXPECT_NEAR(box.rotation(), 0, 1e-6);
    EXPECT_EQ(takeNotes(), (Notes{"0.00", "0.00", "1.07", "0.00"}));
}

TEST_F(Components, ASliderIsClampedToItsRegion) {
    EXPECT_THROW(Component::add<Slider>(app, box), Error);
    double value = 0;
    // Equal left and right edges leave only y free, so a finger at (1300, 1500) takes the box to y
    // = 1100, the far end, where the value is 1.
    Component::add<Slider>(app, box, {Bounds{1000, 1000, 1000, 1100}, [&](auto control) { value = control.value; }});
    drag(home, {1300, 1500});
    EXPECT_THAT(box.position(), IsAt(1000, 1100));
    EXPECT_DOUBLE_EQ(value, 1);
}

TEST_F(Components, ASteppedSliderReportsChangesOfStepAndSettles) {
    const auto onControl = [this](SliderControl control) { note(fmt::format("{} {}", control.level, control.value)); };
    Component::add<SliderStick>(app, box, {Bounds{1000, 1000, 1100, 1000}, 4, onControl});
    press(home);
    // Four steps over 100 px lie 25 px apart. Both 60 and 62 px belong to step 2 and give one
    // note; after the lift the box settles at 1000 + 2 * 25.
    move({1060, 1000});
    move({1062, 1000});
    lift({1062, 1000});
    wait(400ms);
    EXPECT_EQ(takeNotes(), Notes{"2 0.5"});
    EXPECT_NEAR(box.x(), 1050, 1e-6);
}

TEST_F(Components, OnlyAnotherTabTriggers) {
    Group& row = stage.add<Group>();
    row.insert(box);
    row.insert(addBox({1500, 1000}));
    // The first tap has no previous tab, so the pointer is null and the note prints 0.
    const auto onTriggered = [this](DisplayObject& tab, DisplayObject* previous) {
        note(fmt::format("{} after {}", tab.x(), previous ? previous->x() : 0));
        return true;
    };
    Component::add<TapControl>(app, row, {.onTriggered = onTriggered, .otherTabsCall = noting("other")});
    tap(home);
    tap({1500, 1000});
    EXPECT_EQ(takeNotes(), (Notes{"1000 after 0", "other", "1500 after 1000", "other"}));
}

TEST_F(Components, ATapIsBrokenByTheTargetMovingNotTheFinger) {
    Component::add<Tap>(app, box, {.onTapEnded = noting("tap"), .onTapCancelled = noting("cancelled")});
    drag(home, {100, 100});
    press(home);
    // In the drag above the finger went far away while the box stayed, which still counts as a
    // tap. Here the finger rests and the box moves, with a frame in between before the lift.
    box.translate({31, 0});
    step();
    lift(home);
    EXPECT_EQ(takeNotes(), (Notes{"tap", "cancelled"}));
}

TEST_F(Components, AnEndlessBandWrapsItsChildrenRound) {
    Group& band = stage.add<Group>();
    band.insert(box);
    // Its left edge starts at R - 1, just on the screen. Two frames of 2 px carry it to R + 3, and
    // it comes back in to the left of box.
    Rect& leaving = band.add<Rect>(Bounds::around({app.screen.R + 99, 1000}, {200, 200}));
    Component::add<EndlessMoving>(app, band, {.direction = 1, .speed = 2});
    step(2);
    EXPECT_DOUBLE_EQ(band.x(), 4);
    EXPECT_NEAR(leaving.x(), 810, 1e-6);
    EXPECT_THROW(Component::add<EndlessMoving>(app, box), Error);
}

TEST_F(Components, BreathingObjectsShareOneCount) {
    Rect& other = addBox({});
    createBreatheEffect(box);
    createBreatheEffect(other);
    // The values match 1 + 0.1 * sin 10° and 1 + 0.1 * sin 15°, two different points of one wave.
    EXPECT_NEAR(box.xScale(), 1.01736, 1e-5);
    EXPECT_NEAR(other.yScale(), 1.02588, 1e-5);
}

}  // namespace
}  // namespace tw::test
