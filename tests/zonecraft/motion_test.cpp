/*
 * Checks frame by frame how animations, path movements and parallaxes run. A helper in each
 * fixture fills in the settings, merges the few that a test changes over them and returns the
 * sprite or node; the test then steps the clock and compares places or notes. The expected numbers
 * rest on 60 frames a second. For paths and parallaxes `level` owns the sprites, so a reference
 * from the helper is dead once the level is reset or replaced.
 */
#include "zonecraft/level_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

class AnimationTest : public LevelTest {
protected:
    // The sprite's 2 repetitions stand against the 1 in the animation itself, and "AnimLoop"
    // against a contrary "Loop", so the first test shows which of them count.
    ZCSprite& blinking(std::string_view settings = "{}") {
        Json entry = spriteEntry("toy", {});
        entry["AnimationsProperties"] = with(with({}, R"({"AnimName": "blink", "AnimSpeed": 0.1, "AnimAtStart": true,
            "AnimRepetitions": 2, "AnimLoop": false, "Loop": true, "AnimRestoreOriginalFrame": false})"),
                                             settings);
        return *make(entry);
    }
};

TEST_F(AnimationTest, ShowsEachFrameForItsDelayAndStopsAfterItsRuns) {
    ZCSprite& sprite = blinking();
    std::vector<std::string> heard;
    sprite.animation.setAnimationHasChangedFrameObserver([&](ZCSprite&, const ZCScalarTable& info) {
        heard.push_back(fmt::format("{} {}", engine.clock.frame(), std::get<std::string>(info.at("shows"))));
    });
    sprite.animation.setAnimationHasEndedObserver([&](ZCSprite&) { heard.emplace_back("end"); });
    wait(2s);
    // A run takes 6 + 12 + 6 = 24 frames. The first changes at 7 and 19 and ends at 25, where the
    // second begins with red; after its last frame the second ends without another red.
    EXPECT_THAT(heard, ElementsAre("7 green", "19 blue", "end", "25 red", "31 green", "43 blue", "end"));
    EXPECT_EQ(sprite.label(), "blue");
    // The position is back at the first frame, while the picture stays on the last.
    EXPECT_EQ(sprite.animation.currentAnimationFrame(), 1);
    EXPECT_TRUE(sprite.animation.isAnimationPaused());
}

TEST_F(AnimationTest, IsSteppedAndSwitchedByHand) {
    // The sprite is asked for in green, but preparing "blink" puts its first frame, red, in place.
    // Nothing starts it, so it is still red a second later. The unknown name among the further
    // animations is passed over.
    ZCSprite& sprite = *createAnimatedSpriteFromFCDocument(levels, stage, {"green", "toys", "toys.pfcs"}, "blink",
                                                           {"missing", "flash"});
    wait(1s);
    EXPECT_EQ(sprite.label(), "red");
    // On the first frame the plain step back stays put, and only the looping one goes round to the
    // last. If both went round, the second would end on green.
    sprite.animation.setPreviousFrame();
    sprite.animation.setPreviousFrameAndLoop();
    EXPECT_TRUE(sprite.animation.isAnimationAtLastFrame());
    sprite.animation.setNextFrameAndLoop();
    EXPECT_EQ(sprite.label(), "red");

    sprite.animation.prepareAnimationNamed("flash");
    EXPECT_EQ(sprite.label(), "blue");
    sprite.animation.prepareAnimationNamed("missing");
    EXPECT_EQ(sprite.animation.animationName(), "");
    EXPECT_EQ(blinking(R"({"AnimName": "missing"})").animation.numberOfFrames(), 0);
}

TEST_F(AnimationTest, AListenerMayRemoveTheSprite) {
    // A Handle turns false when its sprite is gone, where a reference would dangle.
    const Handle sprite = blinking(R"({"AnimLoop": true})");
    // This listener hears of the end before the sprite's own observer, which must then be left
    // out.
    levels.notifications.animationHasEnded.add([](ZCSprite& ended) { ended.removeSelf(); });
    sprite->animation.setAnimationHasEndedObserver([](ZCSprite&) { ADD_FAILURE() << "told after its removal"; });
    wait(1s);
    EXPECT_FALSE(sprite);
}

class PathTest : public LevelTest {
protected:
    /// A second for each step, starting from (500, 500) unless it is put on the path.
    ZCSprite& travelling(std::string_view settings, const std::vector<Vec2>& points = {{0, 0}, {60, 0}, {60, 120}}) {
        // "PathSpeed" is the time for the whole path, shared equally among its pieces whatever
        // their length: with 2 seconds the default path covers 60 units in the first and 120 in
        // the second.
        Json entry = spriteEntry("toy", {500, 500}, R"({"PhysicProperties": null, "PathProperties": {"PathName": "way",
            "PathSpeed": 2, "PathStartAtLaunch": true, "PathFlipX": false, "PathFlipY": false, "PathIsCyclic": false,
            "PathMoveDelta": false, "PathOrientation": 0, "PathOtherEnd": false, "PathStartPoint": 0}})");
        entry["PathProperties"].merge_patch(Json::parse(settings));
        level = load({entry, bezierEntry("way", points)});
        ZCSprite& sprite = *level->spriteWithUniqueName("toy");
        sprite.path.setPathMovementHasEndedObserver([this](ZCSprite&) { ++ends; });
        // The first frame takes the time, and each position is that of the frame before.
        step(2);
        return sprite;
    }

    std::unique_ptr<LoadedLevel> level;
    int ends = 0;
};

TEST_F(PathTest, SharesItsTimeAmongItsStepsAndStopsAtTheEnd) {
    ZCSprite& sprite = travelling(R"({"PathOrientation": 1})");
    step(30);
    EXPECT_THAT(sprite.position(), IsAt(30, 0));
    level->setPaused(true);
    wait(5s);
    level->setPaused(false);
    // The 5 seconds of pause do not count. Of these 60 frames, 30 finish the first piece and 30
    // cover half of the second, 120 / 2 = 60.
    step(60);
    EXPECT_THAT(sprite.position(), IsAt(60, 60));
    EXPECT_EQ(sprite.rotation(), -90);
    wait(2s);
    EXPECT_THAT(sprite.position(), IsAt(60, 120));
    EXPECT_EQ(ends, 1);

    // Resuming the level must not wake a movement that has already ended.
    level->setPaused(true);
    level->setPaused(false);
    EXPECT_TRUE(sprite.path.isPathMovementPaused());
}

TEST_F(PathTest, ACyclicOneTravelsBackOrJumps) {
    const ZCSprite& back = travelling(R"({"PathIsCyclic": true, "PathFlipX": true})");
    // The end is reached after 120 frames, the turn takes one more, and 30 cover half of the last
    // piece backwards, 120 - 60 = 60.
    step(121 + 30);
    EXPECT_THAT(back.position(), IsAt(60, 60));
    EXPECT_EQ(back.xScale(), -1);

    level.reset();
    const ZCSprite& jumping = travelling(R"({"PathIsCyclic": true, "PathOtherEnd": true})");
    // One frame goes to the jump here as well; the next moves 60 / 60 = 1 from the start.
    step(121 + 1);
    EXPECT_THAT(jumping.position(), IsAt(1, 0));
    // One end for each of the two sprites.
    EXPECT_EQ(ends, 2);
}

TEST_F(PathTest, StartsAtItsEndWithoutAJump) {
    EXPECT_THAT(travelling(R"({"PathStartPoint": 1})").position(), IsAt(60, 120));
    level.reset();
    const ZCSprite& relative = travelling(R"({"PathStartPoint": 1, "PathMoveDelta": true})");
    // Only the differences between the points count here. From the path's end the sprite goes back
    // half of 120 in 30 frames: 500 - 60 = 440.
    step(30);
    EXPECT_THAT(relative.position(), IsAt(500, 440));
}

TEST_F(PathTest, KeepsItsRotationBetweenEqualPoints) {
    // The last piece has no length and so no direction; the rotation from the first one has to
    // survive it.
    const ZCSprite& sprite = travelling(R"({"PathOrientation": 2})", {{60, 0}, {0, 0}, {0, 0}});
    wait(3s);
    EXPECT_EQ(sprite.rotation(), 90);
}

TEST_F(PathTest, PreparingAgainReplacesTheMovementEvenFromAListener) {
    ZCSprite& sprite = travelling("{}");
    // The observer is first called at (60, 0), the path's inner point. Had the old movement gone
    // on, the sprite would be at (60, 120) with one end counted.
    sprite.path.setAPathmovementHasChangedPointObserver(
        [](ZCSprite& moved) { moved.path.prepareMovementOnPathWithUniqueName("way"); });
    wait(3s);
    EXPECT_THAT(sprite.position(), IsAt(60, 0));
    EXPECT_EQ(ends, 0);
}

class ParallaxTest : public LevelTest {
protected:
    ZCParallaxNode& scrolling(std::string_view settings) {
        // The level has no sprite "lost", so that entry must be passed over.
        const Json parallax =
            with(with({}, R"({"UniqueName": "hills", "ContinuousScrolling": true, "Speed": 120, "Direction": 1,
            "Sprites": [{"SpriteName": "near", "RatioX": 1, "RatioY": 0}, {"SpriteName": "lost"},
                        {"SpriteName": "far", "RatioX": 0.5, "RatioY": 0}]})"),
                 settings);
        writeLevel({spriteEntry("near", {100, 0}), spriteEntry("far", {2148, 0})},
                   {{"PARALLAX_INFO", Json::array({parallax})}});
        level = front.loadLevel("test");
        level->createParallaxes();
        // The first frame only takes the time, so the steps of a test count from the starting
        // places.
        step();
        return *level->parallaxWithUniqueName("hills");
    }

    double xOf(std::string_view name) const { return level->spriteWithUniqueName(name)->x(); }

    std::unique_ptr<LoadedLevel> level;
};

TEST_F(ParallaxTest, WrapsSpritesRoundItsScreens) {
    scrolling("{}");
    // "near" moves 120 / 60 = 2 a frame, 100 - 140 = -40, and then goes round by two screens of
    // 2048. "far" moves half as fast and stays in range.
    step(70);
    EXPECT_NEAR(xOf("near"), 2 * 2048 - 40, 1e-6);
    EXPECT_NEAR(xOf("far"), 2148 - 70, 1e-6);

    scrolling(R"({"Direction": 0})");
    // The other way, one frame takes "far" to 2149, and it goes back by two screens.
    step();
    EXPECT_NEAR(xOf("far"), 2149 - 2 * 2048, 1e-6);
}

TEST_F(ParallaxTest, FollowsAScrollPositionAndSkipsRemovedSprites) {
    ZCParallaxNode& node = scrolling(R"({"ContinuousScrolling": false})");
    level->spriteWithUniqueName("near")->removeSelf();
    node.setPaused(true);
    node.setPosition({-200, 0});
    step(5);
    EXPECT_EQ(xOf("far"), 2148);
    // While paused, the node holds its new position back. Once resumed, the ratio of 0.5 turns
    // -200 into -100, and 2148 - 100 = 2048.
    node.setPaused(false);
    step(5);
    EXPECT_EQ(xOf("far"), 2048);
    EXPECT_EQ(node.spritesInNode().size(), 1);
}

TEST_F(ParallaxTest, AListenerMayRemoveTheLevel) {
    scrolling("{}");
    // The listener destroys the very node and sprite it is told about, in the middle of the node's
    // movement, which must touch neither afterwards.
    levels.notifications.parallaxSpriteMovedBack.add([&](ZCParallaxNode&, ZCSprite&) { level.reset(); });
    wait(2s);
    EXPECT_FALSE(level);
}

}  // namespace
}  // namespace tw::test
