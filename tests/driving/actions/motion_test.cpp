/*
 * Runs motion actions on real bodies and measures where they go. A test adds objects with an
 * on-load string, starts the run, then steps the engine while sampling a position or an angle; the
 * extremes reached are compared with the bounds in the string. Gravity is switched on where a
 * motion has to hold against it or is driven by it. Positive y points down and positive angles
 * turn clockwise.
 */
#include "driving/actions/run_test.h"

namespace tw::test {
namespace {

class MotionTest : public RunTest {
protected:
    struct Range {
        double low;
        double high;
    };

    /// Of a measure, over that much time.
    Range rangeOf(const std::function<double()>& measure, Milliseconds time) {
        // Starts from the present value, so that a measure that never moves gives a range of no
        // width.
        Range range{measure(), measure()};
        for (; time > 0ms; time -= stepTime) {
            step();
            range = {std::min(range.low, measure()), std::max(range.high, measure())};
        }
        return range;
    }
};

// Bounds are distances from the starting place: up=500 and down=100 let y run from -500 to 100
// around it. At 375 units a second the 600 units take 1.6 s one way, so 8 s cover both ends more
// than once.
TEST_F(MotionTest, SlidersKeepToTheirBoundsAndSetOffAsTheyFace) {
    DisplayObject& lift = add("lift", {{Trigger::OnLoad, "move_up_down,speed=15,up=500,down=100"}});
    DisplayObject& slider =
        add("slider", {{Trigger::OnLoad, "move_left_right,speed=15,left=200,right=400"}}, {0, 5000});
    // The mirrored object sets off to the left, while the unmirrored lift begins downwards,
    // towards positive y.
    slider.setXScale(-1);
    engine.physics.setGravity({0, 50});
    startRun();

    step(5);
    EXPECT_THAT(bodyOf(lift)->linearVelocity(), IsNear(0, 375, 1));
    EXPECT_THAT(bodyOf(slider)->linearVelocity(), IsNear(-375, 0, 1));
    const Range height = rangeOf([&] { return lift.y() - middle.y; }, 8s);
    EXPECT_NEAR(height.low, -500, 7);
    EXPECT_NEAR(height.high, 100, 7);
    const Range across = rangeOf([&] { return slider.x(); }, 8s);
    EXPECT_NEAR(across.low, -200, 7);
    EXPECT_NEAR(across.high, 400, 7);
}

TEST_F(MotionTest, ASliderGetsAwayFromItsEndAfterAPauseOfAnyLength) {
    for (const Milliseconds pause : {500ms, 1500ms, 2600ms}) {
        DisplayObject& slider = load("move_left_right,speed=15,left=500,right=100");
        // Passing the right bound first makes sure that the pause falls while the slider is due to
        // turn; -400 then lies well on the way to the left bound of -500.
        ASSERT_TRUE(waitUntil([&] { return slider.x() > middle.x + 100; }));
        engine.physics.pause();
        wait(pause);
        engine.physics.start();
        EXPECT_TRUE(waitUntil([&] { return slider.x() < middle.x - 400; })) << pause.count();
    }
}

TEST_F(MotionTest, OnlyAFixedBlockTurnsASliderEarly) {
    DisplayObject& slider = addSensor("prop-ci-2", {{Trigger::OnLoad, "move_left_right,speed=15,right=2000"}});
    add("props-1", {}, middle + Vec2{300, 0});
    add("kuai-1", {}, middle + Vec2{800, 0});
    startRun();
    // Both boxes are 200 wide, so they meet when their centres are 200 apart: 800 - 200 = 600,
    // plus a little overlap before the turn. The props-1 box would have stopped it near 100, and
    // the bound of 2000 is out of reach.
    EXPECT_NEAR(rangeOf([&] { return slider.x() - middle.x; }, 5s).high, 615, 15);
}

TEST_F(MotionTest, APendulumSwingsFromItsTop) {
    DisplayObject& ball = add("ball", {{Trigger::OnLoad, "pendulum,speed=50,left=50,right=20"}}, middle, {100, 1000});
    engine.physics.setGravity({0, 50});
    startRun();
    const Range angle = rangeOf([&] { return ball.rotation(); }, 6s);
    EXPECT_NEAR(angle.low, -20, 2);
    EXPECT_NEAR(angle.high, 50, 2);
    // The ball is 1000 high, so its top edge is at -500 and the pivot 35 below it. That point must
    // stay put while the rest swings.
    EXPECT_THAT(ball.localToContent({0, -465}), IsNear(middle.x, middle.y - 465, 2));
}

TEST_F(MotionTest, HingesTurnTheWayTheyAreAsked) {
    DisplayObject& wheel = add("wheel", {{Trigger::OnLoad, "rotate,speed=10"}});
    DisplayObject& plank = add("plank", {{Trigger::OnLoad, "seesaw,balance=-1"}}, {0, 3000});
    DisplayObject& stick = add("stick", {{Trigger::OnLoad, "revolving_stick"}}, {0, 6000}, {1000, 20});
    engine.physics.setGravity({0, 50});
    startRun();
    wait(500ms);

    // A speed of 10 turns the wheel by -50 degrees in half a second, about 100 degrees a second
    // anticlockwise.
    EXPECT_NEAR(wheel.rotation(), -50, 2);
    EXPECT_NEAR(plank.rotation(), -28, 2);
    EXPECT_THAT(plank.position(), IsNear(0, 3000, 1));
    EXPECT_GT(stick.rotation(), 10);
    // The stick is 1000 long and hangs from a point 18 inside its left end, so gravity swings the
    // other end down.
    EXPECT_THAT(stick.localToContent({-482, 0}), IsNear(-482, 6000, 2));

    // A motor still at work would pull this speed back towards its own within the step.
    bodyOf(plank)->setAngularVelocity(30);
    step();
    EXPECT_NEAR(bodyOf(plank)->angularVelocity(), 30, 1) << "the motor has let go";
}

// With delay 0 the freeze comes together with the start of the motion, with 500 in the middle of
// it. The wait of 600 ms outlasts both, and the joint count shows that the slider's joint is gone
// as well.
TEST_F(MotionTest, AFrozenObjectStaysFrozenWhateverItsMotionHadScheduled) {
    engine.physics.setGravity({0, 50});
    const size_t joints = engine.physics.jointCount();
    for (const std::string delay : {"0", "500"}) {
        DisplayObject& lift = load("move_up_down,speed=15;physic_to_static,delay=" + delay);
        wait(600ms);
        const Vec2 frozenAt = lift.position();
        wait(2s);
        EXPECT_EQ(lift.position(), frozenAt) << delay;
        EXPECT_EQ(engine.physics.jointCount(), joints);
    }
}

}  // namespace
}  // namespace tw::test
