/*
 * Checks joints by where they bring or hold their bodies after a known time. Each test joins the
 * fixed post to the load or to boxes of its own, lets the world run, and compares positions with
 * simple mechanics: a box weighs one kilogram and falls at 600 units a second squared. There is no
 * floor, so what stays up is held by its joint.
 */
#include "runtime/physics/physics_test.h"

namespace tw::test {
namespace {

class JointTest : public PhysicsTest {
protected:
    // The base class is built first, so the world already runs when these initialisers add their
    // bodies.
    DisplayObject& post = box({0, 0}, BodyType::Static);
    DisplayObject& load = box({0, 200});
};

TEST_F(JointTest, MotorsRunInDegreesAndContentUnitsUpToTheirLimits) {
    const auto hinge = physics.addJoint(
        post, load, PivotJointOptions{.anchor = {0, 200}, .motor = {true, 30, 1e4}, .limits = JointLimits{-10, 45}});
    step(60);
    EXPECT_NEAR(load.rotation(), 30, 0.1);
    // A second at -90 would lead from 30 to -60; the lower limit stops it at -10.
    hinge->setMotorSpeed(-90);
    step(60);
    EXPECT_NEAR(load.rotation(), -10, 2.5);

    // The hinge would pin the load at (0, 200), so it goes before the piston is made. Of the
    // piston's axis just the direction counts: the motor covers 100 units in a second, not 100
    // times 25.
    physics.removeJoint(hinge);
    physics.addJoint(
        post, load,
        PistonJointOptions{
            .anchor = {0, 200}, .axis = {25, 0}, .motor = {true, 100, 1e4}, .limits = JointLimits{0, 150}});
    step(60);
    EXPECT_THAT(load.position(), IsNear(100, 200, 0.5));
    step(60);
    EXPECT_THAT(load.position(), IsNear(150, 200, 1));
}

TEST_F(JointTest, SpringsSagByTheirFrequency) {
    const JointSpring spring{.frequency = 1, .dampingRatio = 1};
    // At rest the spring carries the weight, so the sag is gravity over the square of the angular
    // frequency, 600 / 39.5 = 15.2 units, whatever the mass. A damping ratio of 1 lets it settle
    // without swinging.
    const double sag = 600 / std::pow(2 * std::numbers::pi, 2);
    auto& wheel = box({500, 200});
    physics.addJoint(post, load, DistanceJointOptions{{0, 0}, {0, 200}, spring});
    physics.addJoint(post, wheel, WheelJointOptions{.anchor = {500, 200}, .axis = {0, 60}, .spring = spring});
    wait(4s);
    EXPECT_NEAR(load.y(), 200 + sag, 0.5);
    EXPECT_NEAR(wheel.y(), 200 + sag, 0.5);
}

TEST_F(JointTest, PulleysFrictionAndTouchHoldTheirLoads) {
    auto& heavy = box({300, 200}, BodyType::Dynamic, {120, 60});
    physics.addJoint(load, heavy, PulleyJointOptions{{0, -500}, {300, -500}, {0, 200}, {300, 200}});
    auto& stuck = box({600, 200});
    physics.addJoint(post, stuck, FrictionJointOptions{{600, 200}, 20, 20});
    auto& dragged = box({900, 200});
    physics.addJoint(dragged, {.anchor = {900, 200}})->setTarget({1000, 50});
    step(60);
    // Two kilograms against one accelerate at 600 * (2 - 1) / (2 + 1) = 200, which makes 100 units
    // in a second. The rope keeps its length, so the load rises by as much and the sum stays 400.
    EXPECT_NEAR(heavy.y(), 300, 3);
    EXPECT_NEAR(load.y() + heavy.y(), 400, 0.5);
    // The box weighs 10 newtons, under the 20 that the friction joint can hold.
    EXPECT_NEAR(stuck.y(), 200, 0.1);
    EXPECT_THAT(dragged.position(), IsNear(1000, 50, 2));
}

TEST_F(JointTest, DieWithEitherBody) {
    const auto weld = physics.addJoint(post, load, WeldJointOptions{});
    const auto touch = physics.addJoint(load, TouchJointOptions{});
    post.removeSelf();
    EXPECT_FALSE(weld);
    EXPECT_TRUE(touch);
    // A handle whose joint is already gone may still be passed.
    physics.removeJoint(weld);
    // The new body replaces the old one, and the touch joint dies with the old.
    physics.addBody(load, BodyType::Dynamic);
    EXPECT_FALSE(touch);
    EXPECT_EQ(physics.jointCount(), 0);
}

TEST_F(JointTest, ImpossibleOnesAreRefused) {
    EXPECT_THROW(physics.addJoint(load, load, WeldJointOptions{}), Error);
    // The level has no body to join.
    EXPECT_THROW(physics.addJoint(load, level, WeldJointOptions{}), Error);
    EXPECT_THROW(physics.addJoint(post, load, WeldJointOptions{{NAN, 0}}), Error);
    EXPECT_THROW(physics.addJoint(post, load, PistonJointOptions{}), Error);
    EXPECT_THROW(physics.addJoint(post, load, WheelJointOptions{}), Error);
    EXPECT_THROW(physics.addJoint(post, load, PivotJointOptions{.limits = JointLimits{5, -5}}), Error);
    EXPECT_THROW(physics.addJoint(post, load, PulleyJointOptions{.ratio = 0}), Error);
    EXPECT_THROW(physics.addJoint(post, load, FrictionJointOptions{.maxForce = -1}), Error);
    // A refused joint must leave nothing behind in the world.
    EXPECT_EQ(physics.jointCount(), 0);
}

}  // namespace
}  // namespace tw::test
