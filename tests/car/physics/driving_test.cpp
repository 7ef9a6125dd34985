/*
 * Checks how a started car answers to driving, taps, collisions, the slide to a goal and a crash
 * with a new run after it. The fixture parks the little car, and the tests act on it and let
 * simulated time pass before they look. Its state is read from the bodies, the recorded sounds and
 * two counters, one for presses that the car did not take and one for arrivals at the goal. Tests
 * that need other cars park them at 3000, clear of the first.
 */
#include "car/courses/course.h"
#include "runtime/display/shapes.h"
#include "track_test.h"

namespace tw::test {
namespace {

using namespace car;
using testing::DoubleNear;
using testing::ElementsAre;

class DrivingTest : public TrackTest {
protected:
    DrivingTest() {
        // Listens to touches on the whole screen, so a press that the car takes for itself does
        // not get here. That makes the counter a measure of what the car let through.
        engine.input.touch.add([this](const TouchEvent& event) {
            untakenPresses += event.phase == TouchPhase::Began;
            return true;
        });
    }

    // Looks up the body's present place on the screen, so the tap hits a car that has moved or is
    // in the air.
    void tapCar() { tap(car.getBody().localToContent()); }

    // The goal stands on the road, and its left edge is where a sliding car is expected to stop.
    Rect& addGoal(double leftEdge) { return world.add<Rect>(Bounds{leftEdge, -300, leftEdge + 200, 0}); }

    Car& car = park(littleCar);
    int untakenPresses = 0;
    int arrivals = 0;
    Callback arrive = [this] { ++arrivals; };
};

TEST_F(DrivingTest, DrivesBothWaysWithItsEngineGoingAndStopsWhenReleased) {
    ASSERT_TRUE(driveTo(car, 3000, 2s));
    EXPECT_GT(velocityOf(car).x, 2000);
    // The engine's effort follows the speed, so 3000 would read as 2.
    EXPECT_THAT(sounds.effort, DoubleNear(velocityOf(car).x / 1500, 0.05));
    ASSERT_TRUE(driveTo(car, 0, 4s));

    const int moves = sounds.moves;
    wait(3s);
    EXPECT_LT(velocityOf(car).length(), 1);
    // The count of moves must stand still while the car is at rest, which shows that the engine is
    // no longer driving it.
    EXPECT_EQ(sounds.moves, moves);
}

// Taking away control blocks the driver but not speedUp, which sets the car going without any
// touch. The low damping lets it keep the speed.
TEST_F(DrivingTest, OutOfControlItRollsFreeUnlessSpedUp) {
    car.setControllable(false);
    EXPECT_FALSE(driveTo(car, 10, 1s));

    car.speedUp(100);
    car.setCarDamping(0.01);
    wait(1s);
    EXPECT_EQ(car.getMaxSpeed(), 200);
    EXPECT_GT(velocityOf(car).x, 2500);
}

TEST_F(DrivingTest, ATapMakesItHopOnceUntilItHasLanded) {
    const double restY = car.getBody().y();
    tapCar();
    wait(300ms);
    // Height is the resting y minus the present one, since y grows downwards.
    EXPECT_THAT(restY - car.getBody().y(), DoubleNear(190, 15));
    EXPECT_TRUE(car.isInTheAir());
    EXPECT_EQ(untakenPresses, 0);

    tapCar();
    wait(1s);
    EXPECT_FALSE(car.isInTheAir());
    car.setControllable(false);
    tapCar();
    EXPECT_EQ(sounds.touches, 1);
    // The tap in the air and the one without control both passed through the car, while the first
    // tap was taken. That leaves one touch sound for three taps.
    EXPECT_EQ(untakenPresses, 2);
}

TEST_F(DrivingTest, ATapRightsLongTallAndSmallCars) {
    for (const char* key : {littleCar, "5", "49", "54"}) {
        Car& other = park(key, 3000);
        overturn(other, 180);
        wait(2s);
        // Makes sure that the car really lies on its roof, as otherwise the tap would prove
        // nothing.
        ASSERT_GT(tiltOf(other), 90) << key;
        tap(other.getBody().localToContent());
        wait(2s);
        EXPECT_LT(tiltOf(other), 3) << key;
        other.removeSelf();
    }
}

TEST_F(DrivingTest, EveryCourseCarOnItsRoofIsRightedByTwoTapsAtMost) {
    for (const Course& course : courseInfo()) {
        Car& other = park(course.key, 3000);
        overturn(other, 180);
        wait(2s);
        // Stops as soon as the car is upright, because a further tap would make it hop and spoil
        // the measurement.
        for (int taps = 0; taps < 2 && tiltOf(other) > 3; ++taps) {
            tap(other.getBody().localToContent());
            wait(2s);
        }
        EXPECT_LT(tiltOf(other), 3) << "course " << course.key;
        other.removeSelf();
    }
}

// The first callback clears the list while it is being called, yet the second must still hear of
// the same collision. After that neither is called, but the car has to notice its landing all the
// same, so that count cannot depend on the callbacks.
TEST_F(DrivingTest, TellsItsCallbacksInOrderAndGoesOnCountingWithoutThem) {
    std::vector<int> heard;
    car.addCollisionCallBack([&](const Collision&) {
        heard.push_back(1);
        car.clearCollisionCallBack();
    });
    car.addCollisionCallBack([&](const Collision&) { heard.push_back(2); });
    car.bounce(-400);
    wait(300ms);
    EXPECT_TRUE(car.isInTheAir());
    wait(2s);
    EXPECT_FALSE(car.isInTheAir());
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(DrivingTest, SlidesToTheGoalFromAnyMotionAndCallsBackOnce) {
    // Vec2 serves as a plain pair here: x is the distance to the goal's edge and y the starting
    // speed. The last case has the edge 150 behind a car that is moving away from it.
    for (const auto [offset, velocity] : {Vec2{300, 2000}, Vec2{300, 0}, Vec2{300, -800}, Vec2{-150, 2000}}) {
        const double edge = car.getBody().x() + offset;
        arrivals = 0;
        car.setLinearSpeed({velocity, 0});
        car.stop(addGoal(edge), arrive);
        ASSERT_TRUE(waitUntil([&] { return arrivals > 0; }, 1500ms));
        EXPECT_THAT(car.getBody().x(), DoubleNear(edge, 10));
        // Waits well beyond the arrival to catch a second call.
        wait(4s);
        EXPECT_EQ(arrivals, 1);
    }
}

TEST_F(DrivingTest, ABlockedSlideStillEndsAndAnAbandonedOneDoesNotCallBack) {
    // Raises a wall 500 high between the car and the goal, so the slide can never reach its end.
    addGround({{200, -500}, {300, -500}});
    car.stop(addGoal(600), arrive);
    wait(4s);
    EXPECT_EQ(arrivals, 1);

    car.stop(addGoal(600), arrive);
    car.turn();
    // Taking the physics away in the middle of a slide abandons it, so the count stays at the 1 of
    // the first slide.
    car.removeAllPhysics();
    wait(4s);
    EXPECT_EQ(arrivals, 1);
}

// Follows a crash through to the next run. The distance from body to first wheel tells whether the
// car is whole: it grows by more than 100 when the car breaks and must return to within 1.
TEST_F(DrivingTest, FliesApartAndIsWholeAgainForTheNextRun) {
    const auto axleOffset = [&] { return car.getWheels().front()->position() - car.getBody().position(); };
    const Vec2 whole = axleOffset();
    ASSERT_TRUE(driveTo(car, 1000));
    car.broken();
    car.isDead = true;
    step(5);
    EXPECT_EQ(engine.physics.jointCount(), 0);
    EXPECT_GT(distance(axleOffset(), whole), 100);

    car.resetStatus();
    // The car gives up its bodies before the physics stops, and gets new ones only after the
    // physics runs again and the ground is laid.
    car.removeAllPhysics();
    engine.physics.stop();
    step();
    engine.physics.setGravity({0, 50});
    engine.physics.start();
    addGround({{-3000, 0}, {3000, 0}});
    car.resetAllPhysics();
    // The second call is deliberate: the 3 joints counted below show that it adds no further set.
    car.resetAllPhysics();
    car.resetTouch();
    EXPECT_EQ(car.getSpeed(), 0);
    EXPECT_FALSE(car.isDead);
    EXPECT_EQ(engine.physics.jointCount(), 3);

    wait(2s);
    EXPECT_THAT(axleOffset(), IsNear(whole.x, whole.y, 1));
    EXPECT_THAT(car.getBody().x(), DoubleNear(0, 5));
    EXPECT_FALSE(car.isInTheAir());
    EXPECT_TRUE(driveTo(car, 1000));
}

}  // namespace
}  // namespace tw::test
