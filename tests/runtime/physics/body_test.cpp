/*
 * Checks single bodies against figures worked out by hand: how they move their objects, what units
 * they speak, which shapes and numbers they accept and what queries answer. The fixture has a
 * world running before each test, at 60 units to the metre, and box() and floor() put objects with
 * bodies into one level. Positions change only as step() or wait() advances the world, so a test
 * sets up first, then steps, then reads.
 */
#include <bit>

#include "runtime/physics/physics_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BodyTest = PhysicsTest;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST_F(BodyTest, MovesItsObjectWhateverTheCameraAndScale) {
    floor();
    auto& crate = box({100, -500});
    // The shape keeps the size it had when the body was added: the crate comes to rest at half of
    // 60 above the floor, y -30, not at -90. Moving and turning the level changes nothing either,
    // as positions are read in the level's own coordinates.
    crate.setScale(3);
    level.setPosition({900, 400});
    level.setRotation(40);
    wait(3s);
    EXPECT_THAT(crate.position(), IsNear(100, -30, 1.5));
    EXPECT_FALSE(bodyOf(crate)->isAwake());

    // Placing a sleeping body by its object must also wake it, or it would hang here. The 300
    // units back down take one second at 600 units a second squared.
    crate.setPosition({-200, -330});
    step();
    EXPECT_THAT(crate.position(), IsNear(-200, -330, 1));
    wait(2s);
    EXPECT_THAT(crate.position(), IsNear(-200, -30, 1.5));
}

TEST_F(BodyTest, SpeaksContentUnitsAndDegrees) {
    physics.setGravity({});
    auto& crate = box({0, 0});
    Body& body = *bodyOf(crate);
    EXPECT_NEAR(body.mass(), 1, 1e-5);

    body.applyLinearImpulse({2, 0}, body.massWorldCenter());
    // The lever arm counts in content units, so 10 is 10 / 60 = 1/6 in metres, and over that
    // inertia gives one radian a second.
    body.applyAngularImpulse(10);  // its inertia is 1/6
    EXPECT_THAT(body.linearVelocity(), IsNear(120, 0, 1e-3));
    EXPECT_NEAR(body.angularVelocity(), toDegrees(1), 1e-3);

    body.setAngularVelocity(90);
    step(60);
    EXPECT_THAT(crate.position(), IsNear(120, 0, 0.01));
    EXPECT_NEAR(crate.rotation(), 90, 0.01);
}

TEST_F(BodyTest, ShapesLieAboutThePicturesMiddleAndKeepTheirWeight) {
    auto& block = level.add<TouchArea>(Size{120, 60});
    block.setAnchor({0, 1});
    Body& body = physics.addBody(block, BodyType::Static, {.geometry = CircleShape{30}, .isSensor = true});
    // Anchored at its bottom left, the block has its middle at (60, -30), and the circle is
    // centred there rather than at the object's origin.
    EXPECT_THAT(body.massWorldCenter(), IsNear(60, -30, 1e-3));

    body.setType(BodyType::Dynamic);
    body.setFixedRotation(true);
    body.setFixedRotation(false);
    // Radius 30 is half a metre, so the area and the mass are pi / 4, sensor or not. Changing the
    // type and locking the rotation for a while must leave the mass and its centre as they were;
    // an impulse through that centre then causes no spin.
    EXPECT_NEAR(body.mass(), std::numbers::pi / 4, 1e-5);
    body.applyLinearImpulse({1, 0}, {60, -30});
    EXPECT_NEAR(body.angularVelocity(), 0, 1e-3);
}

TEST_F(BodyTest, PauseKeepsTheWorldAndStopDiscardsIt) {
    auto& crate = box({0, 0});
    physics.pause();
    step(10);
    EXPECT_EQ(crate.y(), 0);
    physics.start();
    step(10);
    EXPECT_GT(crate.y(), 0);

    const Handle<Body> body = bodyOf(crate);
    physics.stop();
    // Stopping empties the handle and takes the body off its object, but the object itself stays.
    // Gravity goes back to the default, so a restarted world has to be set up again.
    EXPECT_FALSE(body);
    EXPECT_EQ(bodyOf(crate), nullptr);
    EXPECT_EQ(physics.gravity(), Physics::defaultGravity);
}

TEST_F(BodyTest, DropsDegenerateShapesAndKeepsTheNumbering) {
    PolygonShape disc;
    for (int degrees = 0; degrees < 360; degrees += 10) disc.points.push_back(Vec2{60, 0}.rotated(degrees));
    const std::vector<ShapeGeometry> geometries{
        PolygonShape{},
        PolygonShape{{{0, 0}, {50, 50}, {100, 100}}},
        PolygonShape{{{0, 0}, {0, 0}, {0, 0}}},
        PolygonShape{{{0, 0}, {9000, 9000}, {4500, 4500.001}}},
        PolygonShape{{{0, 0}, {nan, 5}, {5, 5}}},
        PolygonShape{{{0, 0}, {1e300, 0}, {5, 5}}},
        CircleShape{-4},
        CircleShape{nan},
        EdgeShape{{3, 3}, {3, 3}},
        BoundsShape{},
        disc,
    };
    std::vector<BodyShape> shapes;
    for (const auto& geometry : geometries) shapes.push_back({.geometry = geometry});
    const Body& body = physics.addBody(level.add<Group>(), BodyType::Dynamic, shapes);

    EXPECT_EQ(body.shapeCount(), 1);
    // A polygon of 36 corners with a radius of one metre has the area 36 / 2 * sin(10°). A sliver
    // that slipped through would add to it.
    EXPECT_NEAR(body.mass(), 18 * std::sin(toRadians(10)), 1e-4);
    // Elements count from 1 by place in the list given, dropped ones included, so the disc stays
    // 11 though it is the sole shape left. At y 1 the ray passes clear of the corners at (-60, 0)
    // and (60, 0).
    EXPECT_EQ(physics.rayCast({-100, 1}, {100, 1}).at(0).element, 11);
}

TEST_F(BodyTest, SurvivesRandomSliversFarFromTheOrigin) {
    floor();
    const auto scatter = [&](double reach) {
        return Vec2{engine.random.between(-1000, 1000) * reach / 1000,
                    engine.random.between(-1000, 1000) * reach / 1000};
    };
    // The remainders vary distance, length, roughness and corner count apart from one another:
    // centres up to 100000 away, jitter from 1 down to 0.0001, 3 to 11 points. The combinations
    // repeat after 180 rounds.
    for (int i = 0; i < 600; ++i) {
        const Vec2 centre = scatter(std::pow(10, i % 6));
        const Vec2 along = scatter(std::pow(10, i % 4));
        PolygonShape sliver;
        for (int k = 0; k < 3 + i % 9; ++k)
            sliver.points.push_back(centre + along * k + scatter(std::pow(10, -(i % 5))));
        auto& object = level.add<Group>();
        physics.addBody(object, BodyType::Dynamic, {.geometry = sliver});
        step(2);
        ASSERT_TRUE(object.position().isFinite());
        object.removeSelf();
    }
}

TEST_F(BodyTest, IgnoresNumbersThatAreNotFinite) {
    auto& crate = box({0, 0});
    Body& body = *bodyOf(crate);
    body.setLinearVelocity({nan, 0});
    // Finite as a double, but too large for a float.
    body.setAngularVelocity(1e300);
    body.applyLinearImpulse({0, INFINITY}, {});
    body.applyAngularImpulse(nan);
    body.applyTorque(nan);
    physics.setGravity({nan, 0});
    crate.setX(nan);
    step();
    EXPECT_THAT(crate.position(), IsNear(0, 0, 1));

    auto& lost = level.add<Group>();
    lost.setY(nan);
    // The refusal must come before anything is added: the one body counted below is the crate's.
    EXPECT_THROW(physics.addBody(lost, BodyType::Dynamic), Error);
    EXPECT_EQ(physics.bodyCount(), 1);
}

TEST_F(BodyTest, AnswersRegionsAndRays) {
    auto& far = box({300, 0});
    auto& near = box({100, 0});
    EXPECT_THAT(physics.queryRegion(Bounds::at({125, 0}).grown(1)), ElementsAre(&near));
    // The near box ends at x 130 and this region begins at 133, so a gap of 3 units already counts
    // as a miss.
    EXPECT_THAT(physics.queryRegion(Bounds::at({134, 0}).grown(1)), IsEmpty());

    const auto hits = physics.rayCast({0, 0}, {1000, 0});
    ASSERT_EQ(hits.size(), 2);
    EXPECT_THAT(hits[0].point, IsNear(70, 0, 0.01));
    // Hits come nearest first, whatever the order of creation: the far box was made before the
    // near one.
    EXPECT_EQ(hits[1].object, &far);
    EXPECT_THAT(physics.rayCast({5, 5}, {5, 5}), IsEmpty());
}

TEST_F(BodyTest, OneSceneRunTwiceEndsTheSameToTheBit) {
    const auto run = [&] {
        // The run before ended with stop(), which dropped the scale and gravity, so they are set
        // anew.
        startWorld();
        floor();
        DisplayObject* previous = nullptr;
        for (int i = 0; i < 40; ++i) {
            auto& crate = box({i % 5 * 37.0, -100 - i * 70.0});
            bodyOf(crate)->setAngularVelocity(i * 13);
            // The first i to match is 1, so previous is set by then.
            if (i % 3 == 1) physics.addJoint(*previous, crate, PivotJointOptions{.anchor = crate.position()});
            previous = &crate;
        }
        wait(5s);
        std::vector<uint64_t> state;
        for (const auto* object : level.children()) {
            const Vec2 speed = bodyOf(*object)->linearVelocity();
            // Compared as bits, since == on doubles would let 0.0 pass for -0.0.
            for (const double value : {object->x(), object->y(), object->rotation(), speed.x, speed.y})
                state.push_back(std::bit_cast<uint64_t>(value));
        }
        level.removeChildren();
        physics.stop();
        return state;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace tw::test
