/*
 * Looks at what actions show and sound: skeletons, water, weather and music. Each effect is
 * started by an on-load string, then found again through its object, the stage or the sound
 * channels. Whether road scenery appears depends on giveRoadLayers(), which a test calls before
 * the run starts. Delays and fades are checked by looking shortly before and after they are due.
 */
#include "driving/actions/behaviour_table.h"
#include "driving/actions/effects/puppet.h"
#include "driving/actions/effects/water.h"
#include "driving/actions/effects/weather.h"
#include "driving/actions/run_test.h"

namespace tw::test {
namespace {

using driving::Puppet;
using testing::ElementsAre;
using SceneryTest = RunTest;

TEST_F(SceneryTest, ASkeletonStandsInForItsObjectUprightWhereverTheCameraIs) {
    // A world that is shifted and enlarged shows up any mix of screen and world coordinates in the
    // puppet's place.
    world.setPosition({-300, 200});
    world.setScale(1.44);
    DisplayObject& spring = addSensor("props-2", driving::Props("props-2"));
    spring.setScale({-2, 2});
    spring.setRotation(30);
    startRun();

    const Puppet& puppet = *Puppet::of(&spring);
    EXPECT_FALSE(spring.isVisible());
    EXPECT_EQ(puppet.position(), spring.position());
    EXPECT_EQ(puppet.scale(), spring.scale());
    EXPECT_EQ(puppet.rotation(), 0) << "it takes its object's mirroring, not its rotation";
    EXPECT_THAT(puppet.localBounds().center(), IsNear(0, 0, 1));

    visit(middle);
    // The touch plays "trigger" on the puppet already there instead of making a second one, and
    // "normal" returns by itself.
    EXPECT_EQ(world.childrenOf<Puppet>().size(), 1u);
    EXPECT_EQ(puppet.spine().getCurrentAnimationName(0), "trigger");
    EXPECT_TRUE(waitUntil([&] { return puppet.spine().getCurrentAnimationName(0) == "normal"; }));

    // At scale 1.44 the spring now lies at 9000 + 1440 = 10440 across, far off the screen, and its
    // animation must rest.
    world.setX(9000);
    step();
    EXPECT_FALSE(puppet.creator().isStarted());
}

TEST_F(SceneryTest, TheRoadGamesSceneryIsLeftOutOfABuildLevel) {
    const size_t before = stage.objectCount();
    load("water;fountain,play=true;desert_dust,enable=1;dark;cloud;remove_joint,name=hinge;camera;event_dispatcher");
    step();
    // The one extra object is the box from load() itself. Pieces that lack a joint, a camera or an
    // event word must pass without an error too.
    EXPECT_EQ(stage.objectCount(), before + 1);
}

TEST_F(SceneryTest, WaterFlowsOnTheSpotAndCarriesTheCar) {
    giveRoadLayers();
    // The plain water piece after the first must not replace it: the gravity of 0.25 is still in
    // force below.
    DisplayObject& pond = addSensor("pond", {{Trigger::OnLoad, "water,amount=2,dir=-1,gravity=0.25;water"}});
    addSensor("brook", {{Trigger::OnLoad, "water"}}, middle + Vec2{0, 1500});
    startRun();
    const auto& water = *driving::Water::of(&pond);
    EXPECT_EQ(water.numChildren(), 10u);

    const Bounds atFirst = water.contentBounds();
    wait(20s);
    // The water flows for 20 s, yet its middle stays within 1000 of where it was, so it does not
    // stream away.
    EXPECT_NEAR(water.contentBounds().center().x, atFirst.center().x, 1000);

    visit(middle);
    // The brook is 1500 away and does not touch the car. It must not set the gravity back to 1
    // while the pond holds it.
    EXPECT_EQ(bodyOf(car.getBody())->gravityScale(), 0.25) << "whatever the other water finds";
    visit(parkingPlace);
    EXPECT_EQ(bodyOf(car.getBody())->gravityScale(), 1);
}

TEST_F(SceneryTest, ANewWeatherReplacesTheOneOnTheScreen) {
    load("weather,name=snow,play=true;weather,name=rain,play=true,delay=100;weather,delay=200");
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto* weather : stage.childrenOf<driving::Weather>()) flags.push_back(weather->isVisible());
        return flags;
    };
    // The list follows the order on the stage. Snow is hidden, not removed, when rain comes at 100
    // ms; the piece without a name or play, at 200 ms, hides the rain and adds no object.
    EXPECT_THAT(shown(), ElementsAre(true));
    wait(150ms);
    EXPECT_THAT(shown(), ElementsAre(false, true));
    wait(150ms);
    EXPECT_THAT(shown(), ElementsAre(false, false));
    EXPECT_THAT([&] { load("weather,name=fog"); },
                testing::ThrowsMessage<Error>(testing::StrEq("weather name fog not exist!")));
}

TEST_F(SceneryTest, MusicChangesAfterAFadeAndKeepsToTheSetting) {
    app.sounds.dynamicLoadSounds("car");
    const auto playing = [&] {
        const auto controllers = app.sounds.findChannelHandle(SoundList::levelMusicChannel);
        return controllers.empty() ? "" : controllers.front().id;
    };
    app.config.music_state = false;
    load("audio_bg,name=car_bg_normal;audio,name=car_bg_cave,channel=2;audio,name=build_jump,volume=-0.25");
    // With music switched off the level music channel stays empty, while a plain sound still
    // plays. Its volume property is an offset: 1 - 0.25 = 0.75.
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(engine.audio.volume(app.sounds.findTargetChannel("build_jump").at(0)), 0.75);

    app.config.music_state = true;
    load("audio_bg,name=car_bg_normal;audio_bg,name=car_bg_normal");
    wait(2s);
    // A new run does not cut the music. The old piece is still on the channel after 400 ms,
    // fading, and the new one has taken over by 700 ms.
    load("audio_bg,name=car_bg_snow");
    wait(400ms);
    EXPECT_EQ(playing(), "car_bg_normal");
    wait(300ms);
    EXPECT_EQ(playing(), "car_bg_snow");
    // Stopping takes time as well, so the channel is looked at after 600 ms.
    load("audio_bg,name=car_bg_snow,stop=true");
    wait(600ms);
    EXPECT_EQ(playing(), "");
}

}  // namespace
}  // namespace tw::test
