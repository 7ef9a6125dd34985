/*
 * Runs a small robot, written as JSON, through the reader, the skeleton and the animation state,
 * and checks the numbers that come out. The skeleton and the state share the data that was read;
 * update moves the state's time on, and apply writes the resulting pose into the skeleton. Sixty
 * steps make one second, so the frame counts below are times. The last test feeds the reader
 * broken texts and compares the reasons it gives.
 */
#include "runtime/skeleton/skeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/skeleton/animation_state.h"
#include "runtime/skeleton/skeleton_reader.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double close = 1e-4;

constexpr std::string_view robot = R"({
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "scaleX": 2},
            {"name": "hand", "parent": "arm", "x": 5}],
  "slots": [{"name": "eye", "attachment": "open"}, {"name": "grip", "bone": "hand", "attachment": "grip"}],
  "skins": {"default": {"eye": {"open": {}, "shut": {}},
                        "grip": {"grip": {"type": "box", "vertices": [[0, 0], [1, 0], [1, 3]]}}},
            "pirate": {"eye": {"open": {"name": "patch"}}}},
  "animations": [
    {"name": "wave", "bones": {"arm": {"rotate": [{}, {"time": 1, "angle": 40}]}},
     "events": [{"name": "first"}, {"time": 0.5, "name": "middle", "int": 7}, {"time": 1, "name": "last"}]},
    {"name": "jump", "duration": 1, "bones": {"root": {"translate": [{"y": 100}]}}},
    {"name": "blink", "duration": 1,
     "bones": {"root": {"scale": [{"curve": "smooth"}, {"time": 1, "x": 2}]}},
     "slots": {"eye": {"attachment": [{"time": 0.5, "name": "shut"}], "color": [{}, {"time": 1, "color": "ffffff00"}]}},
     "drawOrder": [{"time": 0.5, "slots": ["grip", "eye"]}]}]
})";

struct SkeletonTest : testing::Test {
    // The order of these members matters: skeleton and state are built from `data`, and the pose
    // references point into `skeleton`.
    std::shared_ptr<const SkeletonData> data = *parseSkeleton(robot);
    Skeleton skeleton{data};
    std::unique_ptr<AnimationState> state = std::make_unique<AnimationState>(data);
    BonePose& root = skeleton.findBone("root")->pose;
    BonePose& arm = skeleton.findBone("arm")->pose;
    std::vector<std::string> heard;

    void play(int frames) {
        // A callback may reset `state`, which ends the loop.
        for (int i = 0; i < frames && state; ++i) {
            state->update(stepTime);
            state->apply(skeleton);
        }
    }

    void listen() {
        state->onStart = [this](int) { heard.push_back("start"); };
        state->onEnd = [this](int) { heard.push_back("end"); };
        state->onComplete = [this](int, int loops) { heard.push_back(fmt::format("loop {}", loops)); };
        state->onEvent = [this](int, const AnimationEvent& event) { heard.push_back(event.name); };
    }
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenThroughTurnsScalesAndFlips) {
    const BoneWorld& hand = skeleton.findBone("hand")->world;
    // The arm sits at (10, 0), turned by 90 degrees and stretched by 2, so the hand's x of 5
    // becomes 10 along y: (10, 10). The grip's corner (1, 3) then lands at (10 - 3, 10 + 2), which
    // gives the bounds 7 and 12.
    EXPECT_NEAR(distance(hand.position(), {10, 10}), 0, close);
    EXPECT_NEAR(skeleton.bounds()->xMin, 7, close);
    EXPECT_NEAR(skeleton.bounds()->yMax, 12, close);

    skeleton.flipX = true;
    skeleton.updateWorldTransform();
    EXPECT_NEAR(distance(hand.position(), {-10, 10}), 0, close);
    EXPECT_TRUE(hand.flipX);
    EXPECT_EQ(hand.rotation, 90);

    EXPECT_NEAR(Skeleton(*parseSkeleton(robot, 0.5)).bounds()->yMax, 6, close);
}

TEST_F(SkeletonTest, KeysDriveEveryKindOfChannel) {
    const Slot& eye = *skeleton.findSlot("eye");
    skeleton.setSkin("pirate");
    skeleton.findBone("arm")->setup.rotation = 50;
    state->setAnimation(0, "blink", true);
    state->setAnimation(1, "wave", true)->timeScale = 2;

    play(15);
    // After 0.25 s, wave has run at double speed to 0.5 and adds 20 to the setup angle of 50.
    // Alpha has gone a quarter of the way to 0, and the smooth curve gives about 1.13 where a
    // straight line would give 1.25.
    EXPECT_NEAR(arm.rotation, 70, close);
    EXPECT_NEAR(eye.color.a, 0.75, close);
    EXPECT_NEAR(root.scale.x, 1.13, 0.01);
    EXPECT_EQ(eye.attachment->name, "patch");
    play(15);
    // The pirate skin has no shut eye, so it comes from the default skin.
    EXPECT_EQ(eye.attachment->name, "shut");
    EXPECT_EQ(skeleton.drawOrder().back(), &eye);
    // Blink starts over at 1 s, and before its keys at 0.5 the setup attachment and order count
    // again.
    play(30);
    EXPECT_EQ(eye.attachment->name, "patch");
    EXPECT_EQ(skeleton.drawOrder().front(), &eye);
}

TEST_F(SkeletonTest, AMixFadesOneAnimationOutAndTheNextIn) {
    state->setMix("wave", "jump", 200ms);
    state->setAnimation(0, "wave", true);
    play(24);
    state->setAnimation(0, "jump", true);
    // Six steps are 100 of the 200 ms, so jump gives half of its 100. Wave runs on while it fades:
    // at 0.5 s it would add 20, of which half is left, so 90 + 10.
    play(6);
    EXPECT_NEAR(root.position.y, 50, close);
    EXPECT_NEAR(arm.rotation, 100, close);
    play(6);
    EXPECT_NEAR(root.position.y, 100, close);
    EXPECT_NEAR(arm.rotation, 90, close);
}

TEST_F(SkeletonTest, EventsComeOnceALoopHoweverLongTheStep) {
    listen();
    state->setAnimation(0, "wave", true);
    play(60);
    EXPECT_THAT(heard, ElementsAre("start", "first", "middle", "last", "loop 1", "first"));

    heard.clear();
    // The clock goes from 1.0 to 2.6 s in one step, past middle at 1.5, last and the new loop's
    // first at 2.0, and middle at 2.5.
    state->update(1600ms);
    state->apply(skeleton);
    EXPECT_THAT(heard, ElementsAre("middle", "last", "loop 2", "first", "middle"));
}

TEST_F(SkeletonTest, AQueuedAnimationStartsAMixEarlyAndTheLastLeavesItsPose) {
    state->setMix("jump", "wave", 200ms);
    state->addAnimation(0, "jump", false);
    state->addAnimation(0, "wave", false);
    // Jump lasts 1 s and the mix 0.2 s, so wave takes over at 0.8 s, which is step 48.
    play(47);
    EXPECT_EQ(state->current(0)->animation().name, "jump");
    play(1);
    EXPECT_EQ(state->current(0)->animation().name, "wave");
    play(100);
    EXPECT_EQ(state->current(0), nullptr);
    // The track is empty by now, but the pose is not put back: 90 + 40 from wave's last key.
    EXPECT_NEAR(arm.rotation, 130, close);
}

TEST_F(SkeletonTest, CallbacksMayReplaceClearAndDestroy) {
    listen();
    state->setAnimation(0, "jump", false)->onComplete = [&](int, int) { state->setAnimation(0, "wave", true); };
    play(60);
    EXPECT_THAT(heard, ElementsAre("start", "loop 1", "end", "start"));

    heard.clear();
    // Five seconds hold many events of wave; clearing the track at the first of them must drop the
    // rest.
    state->onEvent = [&](int track, const AnimationEvent&) { state->clearTrack(track); };
    state->update(5s);
    state->apply(skeleton);
    EXPECT_THAT(heard, ElementsAre("end"));

    // Two tracks are playing, so after the reset there is another one that must not be touched.
    state->onEvent = [&](int, const AnimationEvent&) { state.reset(); };
    state->setAnimation(0, "wave", true);
    state->setAnimation(1, "wave", true);
    play(1);
    EXPECT_EQ(state, nullptr);
}

TEST_F(SkeletonTest, AnUnknownAnimationIsRefusedAndChangesNothing) {
    EXPECT_THROW(state->setAnimation(0, "dance", true), Error);
    EXPECT_EQ(state->current(0), nullptr);
}

TEST(SkeletonReader, NamesWhatIsWrong) {
    // A parent is looked up before the bone itself is added, a key without a time counts as time
    // 0, and a draw order has to name the slots completely.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{", "parse error"},
        {"[]", "must be an object"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "parent bone not found: a"},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "must be number"},
        {R"({"slots": [{"name": "a"}, {"name": "a"}]})", "slot given twice: a"},
        {R"({"slots": [{"name": "a", "attachment": "b"}]})", "attachment not found: b"},
        {R"({"slots": [{"name": "a", "color": "ff00zz00"}]})", "bad colour"},
        {R"({"animations": [{"name": "a", "bones": {"root": {"rotate": [{"time": 1}, {}]}}}]})", "out of order"},
        {R"({"slots": [{"name": "a"}], "animations": [{"name": "a", "drawOrder": [{}]}]})", "every slot once"},
    };
    for (const auto& [text, reason] : cases) {
        const auto result = parseSkeleton(text);
        ASSERT_FALSE(result) << text;
        EXPECT_THAT(result.error().reason, HasSubstr(std::string(reason)));
    }
}

}  // namespace
}  // namespace tw
