/*
 * Plays fingers, time and physics against a running app and checks what draggers, gesture
 * recognition and widgets make of them. Touches go in through `press`, `move`, `lift`, `drag` and
 * `tap` in content coordinates, and the checks then read positions, recorded events, joint counts
 * or widget state. Where several fingers are down, a number tells them apart, and a later move or
 * lift with that number continues its press. The tests of strokes alone need no app and call
 * `checkGesture` directly.
 */
#include "attic/dragging/camera_draggable.h"
#include "attic/dragging/mtouch_dragger.h"
#include "attic/gestures/gesture.h"
#include "attic/physics/physic_dragger.h"
#include "attic/physics/shape_helper.h"
#include "attic/widgets/entry_select.h"
#include "attic/widgets/eye.h"
#include "attic/widgets/slider.h"
#include "frame/settings/assets.h"
#include "runtime/display/shapes.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace attic;
using testing::ElementsAre;
using enum TouchPhase;

using Dragging = AppTest;

TEST_F(Dragging, EveryFingerMovesTheObjectUntilItLifts) {
    Group& parent = stage.add<Group>();
    parent.setScale(2);
    Rect& box = parent.add<Rect>(Bounds{100, 100, 200, 200});
    MDrag dragger(app);
    dragger.addObject(box);
    std::vector<TouchPhase> phases;
    dragger.addListener([&](const TouchEvent& event) { phases.push_back(event.phase); });

    press({300, 300}, 1);
    press({310, 310}, 2);
    // The parent's scale of 2 halves each shift: 600 to the right becomes 300 and 20 down becomes
    // 10. The shifts of both fingers add up, so the centre goes from (150, 150) to (450, 160).
    move({900, 300}, 1);
    move({310, 330}, 2);
    EXPECT_THAT(box.position(), IsAt(450, 160));
    EXPECT_EQ(mtouchTimers(box), 2);
    engine.input.cancelAll();
    EXPECT_EQ(mtouchTimers(box), 0);

    dragger.removeObject(box);
    tap(box.localToContent());
    // The two `Ended` phases belong to the two cancelled fingers. The tap adds no phase, since the
    // object no longer belongs to the dragger.
    EXPECT_THAT(phases, ElementsAre(Began, Began, Moved, Moved, Ended, Ended));
}

TEST_F(Dragging, AFingerMayOutlastTheObjectAndTheDragger) {
    const size_t before = stage.objectCount();
    auto dragger = std::make_unique<MDrag>(app);
    Rect& box = stage.add<Rect>(Bounds{0, 0, 200, 200});
    dragger->addObject(box);
    press({100, 100});
    // The finger is still down when its object goes, and still down when the dragger goes. The
    // later move and lift must cope with both, and nothing the dragger added to the stage may stay
    // behind.
    box.removeSelf();
    move({150, 100});
    dragger.reset();
    lift({150, 100});
    EXPECT_EQ(stage.objectCount(), before);
}

TEST_F(Dragging, PansACameraWithinItsScope) {
    Group& world = stage.add<Group>();
    Group& main = world.add<Group>();
    main.add<Rect>(Size{9000, 9000});
    Camera camera(app, stage.add<Group>());
    camera.addLayer("world", {.group = world});
    draggable(app, camera, main, {.left = 724}, app.screen.center());
    camera.track();

    drag({500, 500}, {700, 500});
    EXPECT_NEAR(world.x(), 200, 1);
    // This drag asks for 1000 on top of the 200 already reached, but the scope holds the world at
    // 300.
    drag({500, 500}, {1500, 500});
    EXPECT_NEAR(world.x(), 300, 1);
    camera.removeSelf();
    EXPECT_EQ(world.numChildren(), 1);
}

TEST_F(Dragging, PullsABodyByAJointForEachFinger) {
    // Without gravity, only the joints can move the ball.
    engine.physics.setGravity({});
    engine.physics.start();
    Group& level = stage.add<Group>();
    level.setPosition({200, 0});
    Rect& ball = level.add<Rect>(Bounds{200, 400, 400, 600});
    EXPECT_EQ(engine.physics.addBody(ball, BodyType::Dynamic, newEllipse({}, {200, 200})).shapeCount(), 11);
    PhysicMDrag dragger(app);
    dragger.addObject(ball);

    // The level's offset puts the ball's centre at (500, 500) with a radius of 100. This point is
    // about 127 away from it, so the press makes no joint and the count below is 2, not 3.
    press({410, 410}, 3);  // in its box, but beside it
    press({500, 500}, 1);
    press({520, 500}, 2);
    EXPECT_EQ(engine.physics.jointCount(), 2);
    lift({520, 500}, 2);
    // Finger 1 took hold of the exact centre, so the centre itself must end up near the finger
    // once the joint has had time to pull.
    move({1000, 900}, 1);
    wait(3s);
    EXPECT_THAT(ball.localToContent(), IsNear(1000, 900, 5));

    // Finger 1 is still down here. Its joint must go with the object, and its next move finds
    // nothing to pull.
    dragger.removeObject(ball);
    EXPECT_EQ(engine.physics.jointCount(), 0);
    move({100, 100}, 1);
}

TEST_F(Dragging, AnInertDraggerStillLetsGoOfWhatItHeld) {
    engine.physics.start();
    Rect& box = stage.add<Rect>(Bounds{200, 200, 400, 400});
    engine.physics.addBody(box, BodyType::Dynamic);
    PhysicMDrag dragger(app);
    dragger.addObject(box);
    int heard = 0;
    const Connection listener = dragger.addListener([&](const TouchEvent&) { ++heard; });

    press({300, 300}, 1);
    press({320, 300}, 2);
    dragger.removeListener(listener);
    // With no listener left, a new press makes no joint, so the count stays at 2. The joints made
    // earlier still end by a lift or by the object's removal.
    press({340, 300}, 3);
    EXPECT_EQ(engine.physics.jointCount(), 2);
    lift({300, 300}, 1);
    EXPECT_EQ(engine.physics.jointCount(), 1);
    dragger.removeObject(box);
    EXPECT_EQ(engine.physics.jointCount(), 0);
    // The two presses before the listener was removed; the third press and the lift went unheard.
    EXPECT_EQ(heard, 2);
}

TEST_F(Dragging, APausedTranslatorResumesWithItsOwnForce) {
    Rect& box = stage.add<Rect>(Size{10, 10});
    engine.physics.addBody(box, BodyType::Dynamic);
    Translator translator(engine.physics, box, {.maxForce = 5000});
    translator.pause();
    EXPECT_EQ(translator.force(), 0);
    translator.resume();
    EXPECT_EQ(translator.force(), 5000);  // not the 100000 of a translator made without one
}

TEST(Strokes, AreSortedByDirectionAndTurn) {
    // The y axis points down, so negative angles go up. The angles 10 degrees off an axis still
    // count as straight along it.
    const std::pair<double, std::string_view> straight[]{{-45, "rightUp"},  {-10, "right"}, {-80, "up"},
                                                         {135, "leftDown"}, {180, "left"},  {90, "down"}};
    for (const auto& [angle, word] : straight) {
        EXPECT_EQ(wordOf(*checkGesture(std::array{Vec2{}, Vec2{100, 0}.rotated(angle)})), word);
    }
    std::vector<Vec2> arc;
    // This gives 28 points from 0 to 270 degrees. As y points down, growing angles turn clockwise
    // on the screen, and the reversed list turns the other way.
    for (int angle = 0; angle <= 270; angle += 10) arc.push_back(Vec2{100, 0}.rotated(angle));
    EXPECT_EQ(checkGesture(arc), GestureTag::CwRolling);
    std::ranges::reverse(arc);
    EXPECT_EQ(checkGesture(arc), GestureTag::CcwRolling);
}

using Gestures = AppTest;

TEST_F(Gestures, ComeFromWholeStrokesUnlessPaused) {
    Gesture gesture(app, {.openGestureTail = true});
    drag({900, 500}, {500, 500});
    tap({100, 500});  // seen from here, the stroke up bulges by 45 degrees
    drag({500, 500}, {500, 100});
    // A cancelled stroke adds no result, yet the next one is still seen from where it stopped.
    // From (120, 100) the end (900, 500) lies about 27 degrees below the horizontal, hence
    // `RightDown` rather than `Right`.
    press({100, 100});
    move({120, 100});
    engine.input.cancelAll();
    drag({500, 500}, {900, 500});
    gesture.Pause();
    drag({500, 500}, {500, 900});
    EXPECT_THAT(gesture.GestureResult(), ElementsAre(GestureTag::Left, GestureTag::CcwRolling, GestureTag::RightDown));
}

TEST_F(Gestures, CanBeCutByTime) {
    const Gesture gesture(app, {.timerFlag = true});
    // One drag yields two results because the timer cuts the stroke while the finger is still
    // down.
    drag({500, 500}, {500, 1900}, 1200ms);
    EXPECT_THAT(gesture.GestureResult(), ElementsAre(GestureTag::Down, GestureTag::Down));
}

using Widgets = AppTest;

TEST_F(Widgets, TheSliderStopsAtItsEnds) {
    auto& slider =
        stage.add<Slider>(app, {.top = image("/scene/draw/brs.png"), .bottom = image("/scene/draw/brsBase.png")});
    slider.setPosition({500, 1000});
    drag({500, 1020}, {900, 2000});
    EXPECT_EQ(slider.value(), 1);
    slider.setSliderValue(0.5);
    // Dragging 100 up takes 0.25 off the value, so the full travel is 400 long.
    drag({500, 1000}, {500, 900});
    EXPECT_DOUBLE_EQ(slider.value(), 0.25);
}

TEST_F(Widgets, APokedEyeShutsAndItsPartnerSquints) {
    const std::string large = image("/scene/entry/maze.png");
    const Eye::Options options{large, image("/scene/draw/brs.png"), large, large, {}, {1, 0}, {1, 1}, true};
    Eye& left = stage.add<Eye>(app, options);
    Eye& right = stage.add<Eye>(app, options);
    left.setPosition({500, 500});
    right.setPosition({1000, 500});
    left.tiedEyes(right);
    right.tiedEyes(left);

    press({670, 500});
    wait(1s);
    EXPECT_TRUE(left.isClosed() && right.isSquinting());
    // The partner's inner part shifts to the left, the side where the poked eye and the finger
    // are, and returns to its origin after the lift.
    EXPECT_THAT(right.getEye().position(), IsAt(-110, 0));
    lift({670, 500});
    wait(700ms);
    EXPECT_FALSE(left.isClosed() || right.isSquinting());
    EXPECT_THAT(right.getEye().position(), IsAt(0, 0));

    // The left eye is still tied to the one removed here, so poking it must not depend on its
    // partner being there.
    right.removeSelf();
    tap({500, 500});
}

TEST_F(Widgets, TheEntryPopupReportsTheChoiceAndGoes) {
    std::string chosen;
    // Names are appended, so a second call would show as a longer string than "maze".
    const auto note = [&](const std::string& name, std::optional<int>) { chosen += name; };
    const Handle popup = createEntrySelectPage(app, {{"rescue", note}, {"maze", note}, {"coolrun"}});
    tap(app.screen.center() + Vec2{0, -210});
    EXPECT_EQ(chosen, "maze");
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace tw::test
