/*
 * Checks what collision listeners hear and what they may do while being called. Listeners hang on
 * one object or on the whole world, and are called while step() or wait() runs. A contact is
 * announced as it begins and again as it ends, so countContacts() adds one and takes one away, and
 * touching returns to zero when no contact is left open. Much rests on table(), whose two feet
 * give two contacts in one step: what a listener does at the first decides whether the second is
 * still reported.
 */
#include "runtime/physics/physics_test.h"

namespace tw::test {
namespace {

using testing::UnorderedElementsAre;

class CollisionTest : public PhysicsTest {
protected:
    /// Two feet, which land in the same step.
    DisplayObject& table(double x) {
        auto& object = level.add<Group>();
        object.setPosition({x, -40});
        // Feet are numbered from 1 in this order. Without bounce they stay down, so that each
        // gives a single beginning.
        const std::vector<BodyShape> feet{{.geometry = CircleShape{10, {-30, 0}}, .bounce = 0},
                                          {.geometry = CircleShape{10, {30, 0}}, .bounce = 0}};
        physics.addBody(object, BodyType::Dynamic, feet);
        return object;
    }

    void countContacts(DisplayObject& object) {
        collisionsOf(object).add(
            [this](const Collision& hit) { touching += hit.phase == CollisionPhase::Began ? 1 : -1; });
    }

    int touching = 0;
};

TEST_F(CollisionTest, ReportsEachPairOfShapesFromBothSides) {
    auto& ground = floor();
    auto& legs = table(0);
    std::vector<int> own;
    std::vector<int> others;
    collisionsOf(legs).add([&](const Collision& hit) {
        EXPECT_EQ(hit.other, &ground);
        own.push_back(hit.selfElement);
    });
    collisionsOf(ground).add([&](const Collision& hit) { others.push_back(hit.otherElement); });
    double pushed = 0;
    physics.postCollision.add([&](const Collision& hit) { pushed += hit.impulse; });
    wait(1s);
    // The phase is not looked at, so a contact that ended would show here as an extra entry.
    EXPECT_THAT(own, UnorderedElementsAre(1, 2));
    EXPECT_EQ(others, own);
    EXPECT_GT(pushed, 0);
}

TEST_F(CollisionTest, StaysBalancedWhenBodiesComeAndGo) {
    auto& ground = floor();
    auto& legs = table(0);
    countContacts(legs);
    wait(1s);
    EXPECT_EQ(touching, 2);

    // Contacts of a body that goes must still be ended, here by the next step, or the count would
    // stay at 2. Below, the same holds when the other side, the ground, goes.
    removeBody(legs);
    step();
    EXPECT_EQ(touching, 0);
    physics.addBody(legs, BodyType::Dynamic, {.geometry = CircleShape{20}, .bounce = 0});
    wait(1s);
    EXPECT_EQ(touching, 1);

    ground.removeSelf();
    step();
    EXPECT_EQ(touching, 0);
}

TEST_F(CollisionTest, AListenerMayTakeAnythingAway) {
    const std::vector<std::function<void(DisplayObject&)>> deeds{
        [](DisplayObject& self) { self.removeSelf(); },
        [](DisplayObject& self) { removeBody(self); },
        [](DisplayObject& self) {
            self.removeSelf();
            fail("and a listener may throw");
        },
    };
    countContacts(floor());
    for (const auto& deed : deeds) {
        auto& legs = table(0);
        physics.addJoint(legs, box({0, -200}), WeldJointOptions{{0, -100}});
        int began = 0;
        const Subscription listening = collisionsOf(legs).add([&](const Collision& hit) {
            if (hit.phase != CollisionPhase::Began) return;
            ++began;
            // The last child is the box welded on above. Sent far up, it cannot fall to the floor
            // within the second and add a contact of its own to the floor's count.
            level.child(level.numChildren() - 1).setY(-1e5);
            deed(*hit.self);
        });
        wait(1s);
        // Both feet land together, but the deed at the first takes the body away, so the second is
        // not reported. The joint goes with the body.
        EXPECT_EQ(began, 1);
        EXPECT_EQ(touching, 0);
        EXPECT_EQ(physics.jointCount(), 0);
    }
    // The third deed's error is collected, and does not break off the step.
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(CollisionTest, AListenerMayStopTheWorldAndRemoveTheLevel) {
    floor();
    for (int i = 0; i < 3; ++i) table(i * 200);
    int heard = 0;
    physics.collision.add([&](const Collision&) {
        ++heard;
        physics.stop();
        level.removeSelf();
        physics.start();
    });
    wait(1s);
    // Six feet land in the same step. Once the listener has stopped the world, the five contacts
    // still due are dropped, and the new world starts empty.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(CollisionTest, SensorsAndFiltersLetBodiesThrough) {
    floor();
    auto& ghost = box({0, -100});
    bodyOf(ghost)->setSensor(true);
    int began = 0;
    collisionsOf(ghost).add([&](const Collision& hit) { began += hit.phase == CollisionPhase::Began; });
    auto& stranger = box({200, -100});
    // Adding a body to an object that has one replaces it, so the box's unfiltered body is gone.
    physics.addBody(stranger, BodyType::Dynamic, {.filter = {.categoryBits = 4, .maskBits = 4}});
    countContacts(stranger);
    wait(2s);
    EXPECT_EQ(began, 1);
    // Two seconds of free fall are 1200 units, far past the floor's underside at 60. The sensor
    // passes through, yet reports its contact once.
    EXPECT_GT(ghost.y(), 200);
    EXPECT_GT(stranger.y(), 200);
}

}  // namespace
}  // namespace tw::test
