/*
 * Plays the rules that decide a run: end mark, deadly objects, bombs, stars, springs, boosts and
 * falling blocks. Objects carry either a hand-written string or the one the behaviour table has
 * for their name. Results are read from the car, the physics world, the star count and the calls
 * that the fixture records as the scene. Several tests hold more than one run, so they reset the
 * car or restart the physics in between.
 */
#include "driving/actions/behaviour_table.h"
#include "driving/actions/run_test.h"
#include "driving/build/run_end.h"

namespace tw::test {
namespace {

using driving::Props;
using testing::ElementsAre;
using RulesTest = RunTest;

TEST_F(RulesTest, TheEndMarkCountsTheStarsAndNothingHarmsACarThatIsThere) {
    for (const auto& [stars, verdict] : {std::pair{2, "fail"}, {3, "finish 3"}}) {
        endings.clear();
        car.resetStatus();
        car.setPosition(middle.x - 300, middle.y);
        ctx.starCount = stars;
        // The first stop settles the run: neither the deadly pieces nor the second stop add
        // another ending. Two stars end in a fail, three in a finish.
        load("stop;dead;bomb;stop");
        wait(2s);
        EXPECT_THAT(endings, ElementsAre("pause", verdict));
        EXPECT_FALSE(car.isBroken());
    }
}

TEST_F(RulesTest, ADeadlyObjectStopsTheWorldAndABombDoesNot) {
    // The second piece adds no second ending, so one pause and one fail come from this run.
    load("dead;dead");
    EXPECT_FALSE(engine.physics.isRunning());
    EXPECT_FALSE(car.isBroken());

    car.resetStatus();
    // The deadly object halted the physics, and the bomb must be seen to leave them running.
    engine.physics.start();
    // The prop piece makes the body solid first, so that a sensor at the end is the bomb's doing.
    DisplayObject& bomb = load("prop,sensor=false;bomb;bomb2");
    EXPECT_TRUE(engine.physics.isRunning());
    EXPECT_TRUE(car.isBroken());
    EXPECT_TRUE(bodyOf(bomb)->isSensor());
    EXPECT_THAT(endings, ElementsAre("pause", "fail", "pause", "fail"));
}

TEST_F(RulesTest, AStarCountsOnceAndFliesIntoTheCar) {
    DisplayObject& star = addSensor("props-6", Props("props-6"));
    startRun();
    // The star reaches 100 to each side and the car 60, so at 120 apart they overlap by 40. The
    // star still has a way to fly, and it must end at the car, faded out.
    visit(middle + Vec2{120, 0});
    wait(400ms);
    EXPECT_EQ(ctx.starCount, 1);
    EXPECT_LT(distance(star.position(), car.getBody().position()), 2);
    EXPECT_EQ(star.alpha(), 0);
    EXPECT_EQ(app.sounds.findTargetChannel("build_star").size(), 1u);
}

TEST_F(RulesTest, ASpringThrowsTheCarOnceForBothWheels) {
    addSensor("props-2", Props("props-2"));
    startRun();
    visit(middle);
    // Negative y is upwards. The world is weightless, so nothing wears the speed down, and a
    // second throw on top would leave the band of 50.
    EXPECT_NEAR(bodyOf(car.getBody())->linearVelocity().y, -1700, 50);
}

TEST_F(RulesTest, ABoostBendsGravityUntilItsTimeIsUpOrTheCarFlies) {
    ctx.initGravity = {0, 0.001};
    add("track", {}, parkingPlace, {5000, 5000});
    // As a sensor the car can stay inside the big track without being pushed out, and so counts as
    // touching ground.
    car.eachSetProperties([](Body& body) { body.setSensor(true); });
    // Turns the whole car by 90 degrees about its origin, so that its own downward direction
    // points to negative x.
    for (DisplayObject* member : car.children()) {
        member->setPosition(member->position().rotated(90));
        member->setRotation(90);
    }
    visit(parkingPlace);

    // A delta of 100 times the cart's speedUpShare of 0.4 adds 40 to the limit of 160. The boosts
    // do not add up, and the end of the first, due before 1200 ms, must not cut the second short.
    load("speed_up,delta=100;speed_up,delta=100,delay=500");
    wait(1200ms);
    EXPECT_EQ(car.getMaxSpeed(), 200) << "the second boost has its own time";
    EXPECT_THAT(engine.physics.gravity(), IsNear(-0.001, 0, 1e-5));
    wait(300ms);
    EXPECT_EQ(car.getMaxSpeed(), 160);
    EXPECT_EQ(engine.physics.gravity(), ctx.initGravity);

    // The track ends at y = -2500, so here the car touches nothing and the boost is over after one
    // step.
    visit({0, -9000});
    load("speed_up,delta=100");
    step();
    EXPECT_EQ(car.getMaxSpeed(), 160);
}

TEST_F(RulesTest, BlocksFallAndVanishInTheirOwnTime) {
    DisplayObject& loose = addSensor("kuai-10", Props("kuai-10"));
    DisplayObject& ghost = add("ghost", {{Trigger::OnLoad, "disappear"}}, {0, 0});
    startRun();
    visit(middle);
    wait(200ms);
    EXPECT_EQ(bodyOf(loose)->type(), BodyType::Static);
    wait(150ms);
    EXPECT_EQ(bodyOf(loose)->type(), BodyType::Dynamic);

    // The block's time runs from the touch, the ghost's from the start of the run: it is still
    // there after some 1350 ms and gone 200 ms later.
    wait(1000ms);
    EXPECT_TRUE(ghost.isVisible() && !bodyOf(ghost)->isSensor());
    wait(200ms);
    EXPECT_TRUE(!ghost.isVisible() && bodyOf(ghost)->isSensor());
}

TEST_F(RulesTest, AnEndTellsWhatTheCarTouchedWithWhichPartAndWhatItRestedOn) {
    engine.physics.setGravity({0, 10});
    // The block's upper edge is 50 below the car's centre and the wheels reach down 40, so the car
    // drops 10 and rests on both wheels.
    add("kuai-3", {}, middle + Vec2{0, 100}, {400, 100});
    car.setPosition(middle.x, middle.y);
    wait(1s);  // to come to rest on the block
    // The delay outlasts the touch's own 20 ms, and the part that touched is still known.
    const DisplayObject& zone = addSensor("prop-dead-zone", {{Trigger::OnRoleCollied, "dead,delay=100"}});
    startRun();
    car.setLinearSpeed({1, 0});  // a resting body notices nothing
    wait(300ms);
    ASSERT_EQ(causes.size(), 1U);
    EXPECT_EQ(causes[0].kind, driving::RunCause::Kind::dead);
    EXPECT_EQ(causes[0].touch.object, &zone);

    const driving::RunEnd end = driving::recordRunEnd(causes[0], 0, car);
    EXPECT_EQ(end.spriteName, "prop-dead-zone");
    // Any part may be the first to touch the zone, so the test accepts each of them.
    EXPECT_THAT(end.carPart, testing::AnyOf("body", "wheel 1", "wheel 2"));
    std::vector<std::string> solid;
    for (const auto& contact : end.contacts) {
        // The zone is a contact too, but a sensor bears no weight; leaving sensors out keeps what
        // the car rested on.
        if (!contact.isSensor) solid.push_back(contact.carPart + " on " + contact.spriteName);
    }
    EXPECT_THAT(solid, testing::UnorderedElementsAre("wheel 1 on kuai-3", "wheel 2 on kuai-3")) << end.describe();
    EXPECT_THAT(end.describe(), testing::StartsWith("dead: prop-dead-zone touched by "));
}

}  // namespace
}  // namespace tw::test
