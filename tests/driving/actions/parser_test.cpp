/*
 * Follows whole runs from the strings on the objects to what they set off. The fixture is itself
 * the listener for level events, so an event_dispatcher piece leaves its word in a list, and the
 * order of that list shows which triggers fired and when. The tests cover refusal of bad strings,
 * touches, delays, named partners, and what happens when a run or an object goes away.
 */
#include "driving/actions/behaviour_table.h"
#include "driving/actions/level_events.h"
#include "driving/actions/run_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ParserTest : public RunTest, driving::LevelEventListener {
protected:
    ParserTest() { ctx.game = this; }

    // Builds a piece that has no effect but to be heard, to be joined to others with semicolons or
    // given a delay.
    static std::string say(const std::string& word) { return "event_dispatcher,event=" + word; }

    std::vector<std::string> heard;

private:
    void sigEmit(std::string_view name, const driving::LevelEvent&) override { heard.emplace_back(name); }
};

TEST_F(ParserTest, RefusesAMalformedStringBeforeAnythingRuns) {
    const std::pair<std::string, std::string> cases[] = {
        {"fly", "thing: action name fly not exists, target=thing"},
        {"", "action name  not exists"},
        {"test", "test cannot be made"},
        {"star,delay=10001", "property delay max value is 10000, and now is10001, target=nil"},
        {"star,delay=-5", "property delay min value is 0, and now is-5, target=nil"},
        {"rotate", "property speed is required, target=nil"},
        {"rotate,speed=nan", "property speed must be a number"},
        {"rotate,speed=$fast", "variable $fast is not set"},
        {"remove_joint,name=", "property name is required"},
        {say(std::string(101, 'x')), "property event max len is 100, and now isxxx"},
        {"audio,name=car_gemel", "audio car_gemel not existed or not loaded. In nil (thing)"},
        {"destroy,target=box", "target box not exist in  (!thing)"},
    };
    // The word "early" stands before the faulty piece in each string. As it is never heard, a
    // string must be checked to its end before its first action runs. An empty piece between two
    // semicolons counts as an action without a name.
    for (const auto& [piece, message] : cases) {
        EXPECT_THAT([&] { load(say("early") + ";" + piece + ";"); }, ThrowsMessage<Error>(HasSubstr(message))) << piece;
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ParserTest, CountsTheCarAsOneVisitorHoweverManyOfItsPartsTouch) {
    addSensor("gate", {{Trigger::OnLoad, say("load")},
                       {Trigger::OnRoleCollied, say("first")},
                       {Trigger::OnRepeatableCollided, say("enter")},
                       {Trigger::OnLeave, say("leave")}});
    startRun();
    // The cart's body and wheels touch the gate together, yet each stay gives one "enter" and one
    // "leave". OnRoleCollied fires at the first stay alone and comes before the repeatable
    // trigger.
    for (const Vec2 place : {middle, parkingPlace, middle, parkingPlace}) visit(place);
    EXPECT_THAT(heard, ElementsAre("load", "first", "enter", "leave", "enter", "leave"));

    heard.clear();
    // A new run forgets the first touch, so "first" is heard again.
    startRun();
    visit(middle);
    EXPECT_THAT(heard, ElementsAre("load", "first", "enter"));
}

TEST_F(ParserTest, WaitsForTheNamedObjectAndAimsAtAnother) {
    add("plate", {{Trigger::OnCollidedWith, "with=ball;destroy,target=door;" + say("open")}});
    const Handle door = add("door", {}, {0, 0});
    DisplayObject& ball = addSensor("ball", {}, {3000, 0});
    // The boxes are made static, and two static bodies never report a contact, so the ball has to
    // be dynamic to be noticed.
    bodyOf(ball)->setType(BodyType::Dynamic);
    startRun();

    // The car's wheels reach 40 below its centre, so its lower edge is at -45, 5 inside the
    // plate's upper edge at -50. It touches the plate first, but it is not the ball, and the door
    // stays.
    visit(middle + Vec2{0, -85});
    EXPECT_TRUE(door);
    // The ball comes to the plate twice, and "open" is heard once.
    for (const Vec2 place : {middle, Vec2{3000, 0}, middle}) {
        ball.setPosition(place);
        wait(100ms);
    }
    EXPECT_FALSE(door);
    EXPECT_THAT(heard, ElementsAre("open"));
}

TEST_F(ParserTest, DropsDelayedWorkAndLaterTouchesWithTheRun) {
    // At 250 ms nothing is due, at 350 ms "soon" has been heard. Removing the parser then must
    // cancel "late", due at 600 ms, and make the gate deaf to the car.
    addSensor("gate", {{Trigger::OnLoad, say("soon") + ",delay=300;" + say("late") + ",delay=600"},
                       {Trigger::OnRoleCollied, say("touch")}});
    startRun();
    wait(250ms);
    EXPECT_THAT(heard, IsEmpty());
    wait(100ms);
    parser->removeSelf();
    visit(middle);
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("soon"));
}

TEST_F(ParserTest, LeavesNothingOfARunBehind) {
    giveRoadLayers();
    Vec2 place = middle;
    for (const char* name : {"props-2", "props-3", "props-4", "props-5", "props-6", "props-7", "prop-qiu-1",
                             "prop-wooden-5", "prop-w1", "prop-ci-1", "prop-ci-2"}) {
        // Places lie 2000 apart, so that the boxes do not touch one another.
        add(name, driving::Props(name), place += {0, 2000});
    }
    add("sky", {{Trigger::OnLoad,
                 "weather,name=snow;weather,name=rain,play=true;dark;fountain,play=true;"
                 "desert_dust,enable=1;rotate,speed=10"}});
    const auto census = [&] {
        step();
        return std::array{stage.objectCount(),      engine.physics.bodyCount(),  engine.physics.jointCount(),
                          engine.enterFrame.size(), engine.timers.activeCount(), engine.tweens.activeCount()};
    };

    // Counted after the objects were added, so they belong to both sides of the comparison.
    const auto before = census();
    startRun();
    wait(1500ms);
    // Guards the test itself: had the run created nothing, the last comparison would hold without
    // proving anything.
    EXPECT_NE(census(), before);
    parser.reset();
    EXPECT_EQ(census(), before);
}

TEST_F(ParserTest, SkipsWhateverNeedsAnObjectThatWasDestroyed) {
    giveRoadLayers();
    // Has to follow giveRoadLayers(), which clears the scene.
    ctx.scene = this;
    const std::string everything =
        "move_up_down,speed=15,up=0,down=0;seesaw;spine,name=star,follow=true;star;disappear;fountain,play=true;water;"
        "prop;physic_to_dynamic;";
    // One object goes while its motions and effects are under way, the other before they even
    // begin. The pieces after the destroy are still gone through, as "done" at the very end shows.
    const Handle thing = add("thing", {{Trigger::OnLoad, everything + "destroy,delay=100"}});
    add("later", {{Trigger::OnLoad, "destroy;" + everything + "physic_to_static;destroy;stop;" + say("done")}});
    startRun();
    wait(2s);
    EXPECT_FALSE(thing);
    EXPECT_THAT(heard, ElementsAre("done"));
}

}  // namespace
}  // namespace tw::test
