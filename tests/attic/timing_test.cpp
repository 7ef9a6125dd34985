/*
 * Checks the parts of the attic that depend on time: tweens, a walking object, clocks and fuses,
 * the score and a looping sound, with the magnet's placing of objects besides. The tests move time
 * on with wait() and step(), or call run() and clock() once a frame themselves. Many expectations
 * therefore sit just before and just after the moment when something should end.
 */
#include <fstream>

#include "attic/game_loader.h"
#include "attic/hud/clock.h"
#include "attic/hud/clock_bar.h"
#include "attic/hud/score.h"
#include "attic/hud/sprays.h"
#include "attic/hud/time_line.h"
#include "attic/motion/rl_moving_object.h"
#include "attic/motion/tween_loops.h"
#include "attic/sound/audio_player.h"
#include "attic/sound/game_sound_manager.h"
#include "attic/widgets/magnet.h"
#include "frame/display/colors.h"
#include "runtime/render/png_codec.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace attic;

class Motion : public AppTest {
protected:
    Rect& box = stage.add<Rect>(Size{100, 100});
    int completions = 0;
    const ObjectCallback count = [this](DisplayObject&) { ++completions; };
};

TEST_F(Motion, AFlipLeavesTheObjectMirrored) {
    box.setXScale(-0.5);
    flipX(engine.tweens, box, 2, 100ms, count);
    flipY(engine.tweens, box, 1, 100ms);
    wait(250ms);
    // A flip ends with the sign opposite to the one it began with, at the size given: x goes from
    // -0.5 to 2, and y from 1 to -1.
    EXPECT_THAT(box.scale(), IsAt(2, -1));
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, ALoopMakesTwoLegsARound) {
    animationUpAndDown(engine.tweens, box, {.time = 300ms, .first = 0, .second = 100, .count = 2, .onComplete = count});
    animationLeftAndRight(engine.tweens, box, {.time = 300ms, .first = 9, .count = 0, .onComplete = count});
    animationLeftAndRight(engine.tweens, box, {.time = 300ms, .first = 9, .count = -2, .onComplete = count});
    // Two rounds of two legs at 300 ms each take 1200 ms, so nothing has finished yet. The loops
    // with a count of 0 and -2 neither report an end nor move the box, whose x is still 0 below.
    wait(1100ms);
    EXPECT_EQ(completions, 0);
    wait(1s);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(box.position(), IsAt(0, 100));
}

TEST_F(Motion, AnEndlessLoopGoesOnPastAnyCount) {
    animationLeftAndRight(engine.tweens, box, {.time = 100ms, .first = 50, .second = 0, .onComplete = count});
    wait(10s);
    EXPECT_EQ(engine.tweens.activeCount(), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Motion, AGroupArrivesWithTheMiddleOfWhatItShows) {
    Group& parent = stage.add<Group>();
    parent.setScale(0.5);
    Group& group = parent.add<Group>();
    group.insert(box);
    box.setPosition({200, 40});
    groupTransitionTo(engine.tweens, group, {.time = 100ms, .x = 700, .y = 800, .scale = 2});
    wait(200ms);
    EXPECT_THAT(box.localToContent(), IsAt(700, 800));
}

TEST_F(Motion, AWalkerTurnsAtItsEdgeUnlessSomebodyListens) {
    GameContext ctx(app);
    auto& walker = RLMovingObject::extend(ctx, box, {.isArrivedRightEdge = [this] { return box.x() >= 100; }});
    std::vector<Side> left;
    walker.leaveEdge.add([&](Side edge) { left.push_back(edge); });
    walker.move(10);
    wait(1s);
    EXPECT_LT(box.x(), 0);
    EXPECT_EQ(box.xScale(), -1);
    EXPECT_EQ(left, std::vector{Side::Right});

    ctx.paused = true;
    const double x = box.x();
    step(5);
    EXPECT_EQ(box.x(), x);

    ctx.paused = false;
    // The listener below destroys the box, so the `box` reference is dead after that and the
    // handle has to tell when it happens.
    const Handle<Rect> walking = box;
    walker.enterEdge.add([this](Side) { box.removeSelf(); });
    walker.turnDir();
    EXPECT_TRUE(waitUntil([&] { return !walking; }));
}

TEST_F(Motion, TheMagnetPutsEdgesAtTheirMargins) {
    const Magnet magnet(app);
    const Bounds screen = engine.viewport.visible();
    box.setAnchor({0.5, 0.5});
    magnet.top(box, 10);
    // The anchor is in the middle of a box 100 high, so a margin of 10 puts y at 10 + 50 below the
    // top.
    EXPECT_NEAR(box.y(), screen.yMin + 60, 1e-9);
    magnet.topCenter(box, {20, 10});
    EXPECT_THAT(box.position(), IsAt(app.screen.CX + 20, screen.yMin + 60));
    // "middle" is no place that alignTo() acts on: the box stays where it was and the margins are
    // ignored.
    magnet.alignTo("middle", box, {300, 300});
    EXPECT_THAT(box.position(), IsAt(app.screen.CX + 20, screen.yMin + 60));

    // The far edges take off the anchor's share of the size, not the rest of it.
    box.setAnchor({0, 0.2});
    magnet.alignTo("bottomRight", box, {20, 10});
    EXPECT_THAT(box.position(), IsAt(screen.xMax - 20, screen.yMax - 10 - 20));

    Container& panel = stage.add<Container>(Size{600, 400});
    panel.insert(box);
    box.setAnchor({0.5, 0.5});
    magnet.top(box, 10, &panel);
    // The panel is 400 high around its own origin, so its top is at -200, and -200 + 10 + 50 is
    // -140.
    EXPECT_NEAR(box.y(), -140, 1e-9);
    box.setAnchor({0, 0.2});
    magnet.snapToParent(box, {.top = 10, .right = 30});
    // The box is stretched to fill the panel, less the margins: top -200 + 10, right 300 - 30.
    // Sides that are not named get a margin of 0.
    EXPECT_EQ(box.contentBounds(), (Bounds{-300, -190, 270, 200}));
}

using Hud = AppTest;

TEST_F(Hud, TheClockCountsOnlyRunningTimeAndCallsOnce) {
    auto& clock = stage.add<attic::Clock>(app, 2s);
    int calls = 0;
    clock.timesUp([&] { ++calls; });
    clock.start();
    wait(1s);
    clock.pause();
    wait(3s);
    clock.resume();
    // Brings the running time to 1.95 s of the 2 s, as the 3 s of the pause do not count.
    wait(950ms);
    EXPECT_EQ(calls, 0);
    wait(100ms);
    clock.resume();
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Hud, TheClockBarEmptiesInItsTime) {
    ClockBar& bar = createClock(stage, 10s);
    // Ten seconds are 600 frames. The bar stops at the 601st, and the remaining 99 calls add
    // nothing.
    for (int frame = 0; frame < 700; ++frame) bar.run(1);
    EXPECT_TRUE(bar.isStoped());
    EXPECT_EQ(bar.timePast(), 601);
}

TEST_F(Hud, AFuseBurnsDownInItsTimeAndStopsWhenItsExplosionIsOver) {
    TimeLine& fuse = createTimeLine(stage, app, 1s);
    const Sprite& spark = dynamic_cast<const Sprite&>(fuse.child(1));
    const DisplayObject& explosion = fuse.child(3);
    EXPECT_FALSE(spark.isPlaying());
    fuse.clock(1);
    EXPECT_TRUE(spark.isPlaying());
    for (int frame = 2; frame <= 60; ++frame) fuse.clock(1);
    EXPECT_FALSE(explosion.isVisible()) << "it burns for 60 sixtieths";
    fuse.clock(1);
    EXPECT_TRUE(explosion.isVisible());

    engine.enterFrame.add(fuse, [&] { fuse.clock(1); });
    EXPECT_TRUE(waitUntil([&] { return fuse.isStoped(); }, 1s));
    EXPECT_FALSE(explosion.isVisible());
    const double past = fuse.timePast();
    fuse.clock(1);
    EXPECT_EQ(fuse.timePast(), past);
}

TEST_F(Hud, AFuseShowsItsSparkAndThenItsBlast) {
    Group& sheet = stage.add<Group>();
    std::array<TimeLine*, 3> fuses{};
    for (int at = 0; TimeLine * &fuse : fuses) {
        fuse = &createTimeLine(sheet, app, 1s);
        // Stacks the fuses 320 apart around the middle of the screen. They then get 0, 30 and 61
        // frames: whole, half burnt and exploding.
        fuse->setPosition({app.screen.CX, app.screen.CY + 320.0 * (at++ - 1)});
    }
    for (int frame = 0; frame < 30; ++frame) fuses[1]->clock(1);
    for (int frame = 0; frame < 61; ++frame) fuses[2]->clock(1);
    wait(300ms);

    const auto lit = [&](const TimeLine& fuse, auto isLit) {
        const Bitmap drawn = engine.graphics.capture(fuse).value();
        return std::ranges::count_if(drawn.pixels(), isLit);
    };
    const auto shown = [](Pixel pixel) { return pixel.a > 0; };
    const auto flame = [](Pixel pixel) { return pixel.a > 200 && pixel.r > 200 && pixel.g < 100; };
    EXPECT_LT(lit(*fuses[1], shown), lit(*fuses[0], shown)) << "half of the fuse has burnt";
    EXPECT_GT(lit(*fuses[2], flame), 1000);
    const Bitmap picture = engine.graphics.capture(sheet, {.background = hexColor("#bce6fe")}).value();
    std::ofstream(test::buildFolder() / "tests" / "time-line.png", std::ios::binary) << encodePng(picture).value();
}

TEST_F(Hud, TheScoreStandsOnceTheGameIsOver) {
    auto& score = stage.add<Score>(app, 5, Score::Type::Other);
    score.add();
    score.over = true;
    score.add();
    score.clear();
    // The total is what the first add() left. Once `over` is set, neither add() nor clear()
    // changes it.
    EXPECT_EQ(score.totalSocre(), 5);
    EXPECT_EQ(score.numChildren(), 1);
}

using Sounds = AppTest;

TEST_F(Sounds, ThePlayerLoopsWhileAskedAndPausesWhenNot) {
    app.sounds.dynamicLoadSounds("build");
    AudioPlayer player(app, "build_run");
    const Milliseconds length = app.sounds.findSound("build_run")->handle->duration();
    player.play();
    const SoundController first = app.sounds.findChannelHandle(app.sounds.findTargetChannel("build_run").at(0)).at(0);
    // Asks again in each frame, for three times the sound's length. The channel found first must
    // still be playing, so the sound goes round on it.
    for (Milliseconds time{}; time < 3 * length; time += stepTime) {
        player.play();
        step();
    }
    EXPECT_TRUE(first.isPlaying());

    player.setSpeed(0);
    // Speed 0 does not silence the channel at once: its volume is still 0.8 here, and it is paused
    // 150 ms later. play() then wakes the same channel.
    EXPECT_DOUBLE_EQ(engine.audio.volume(first.channel), 0.8);
    wait(150ms);
    EXPECT_TRUE(engine.audio.isPaused(first.channel));
    player.play();
    EXPECT_TRUE(engine.audio.isPlaying(first.channel));
    player.stop();
    EXPECT_FALSE(first.isPlaying());
}

}  // namespace
}  // namespace tw::test
