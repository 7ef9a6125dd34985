/*
 * Checks timers, tweens and easing curves, the first two against a clock that the tests move on by
 * hand at 60 steps a second. Callbacks count or append to locals, which the tests compare after a
 * known time.
 */
#include "support/engine_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using Time = EngineTest;

TEST_F(Time, ATimerTicksAtMostOnceAStepAndKeepsItsCount) {
    // Ten seconds are 600 steps, which caps the 1 ms timer at 600 ticks. The 25 ms one is slower
    // than a step and reaches its exact 10 000 / 25 = 400, so late ticks do not add up.
    const struct {
        Milliseconds period;
        int count;
        int ticksInTenSeconds;
    } cases[] = {{1ms, forever, 600}, {1000.0ms / 60, forever, 600}, {25ms, forever, 400}, {1ms, 36, 36}, {10s, 1, 1}};
    for (const auto& [period, count, expected] : cases) {
        int ticks = 0;
        const Timer timer = engine.timers.every(period, [&] { ++ticks; }, count);
        wait(10s);
        // `ticks` is captured by reference and dies with this round, so an endless timer must stop
        // here.
        timer.cancel();
        EXPECT_EQ(ticks, expected) << period.count();
    }
}

TEST_F(Time, APausedTimerKeepsTheTimeItHadLeft) {
    bool fired = false;
    const Timer timer = engine.timers.after(100ms, [&] { fired = true; });
    wait(50ms);
    timer.pause();
    timer.pause();
    wait(1s);
    // At the pause, three of the six steps in 100 ms were left, so the third one from here fires.
    timer.resume();
    step(2);
    EXPECT_FALSE(fired);
    step();
    EXPECT_TRUE(fired);
}

TEST_F(Time, AnErrorInOneCallbackIsReportedAndTheRestRun) {
    int calls = 0;
    engine.timers.after(0ms, [] { fail("oops"); });
    engine.timers.after(0ms, [&] { ++calls; });
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(takeErrors(), ElementsAre("oops"));
}

TEST_F(Time, TweensShareAnObjectAndReadTheirStartAfterTheDelay) {
    auto& object = stage.add<Group>();
    std::string done;
    engine.tweens.to(object, {.time = 100ms, .x = 60, .onComplete = [&] { done += "a"; }});
    engine.tweens.to(object,
                     {.time = 100ms, .delay = 100ms, .x = 60, .delta = true, .onComplete = [&] { done += "b"; }});
    engine.tweens.from(object, {.time = 300ms, .alpha = 0});
    engine.tweens.to(object, {.y = 9, .onComplete = [&] { done += "c"; }}).cancel();
    EXPECT_EQ(object.alpha(), 0);

    wait(150ms);
    // The second tween reads its start, 60, when its delay ends and adds 60 from there, so halfway
    // it is at 90.
    EXPECT_THAT(object.position(), IsAt(90, 0));
    EXPECT_NEAR(object.alpha(), 0.5, 1e-9);
    wait(1s);
    EXPECT_EQ(object.x(), 120);
    EXPECT_EQ(done, "ab");
}

TEST(Easings, AreContinuousFromZeroToOneAndFoundByName) {
    for (int number = 0; number <= static_cast<int>(Easing::Linear); ++number) {
        const auto easing = static_cast<Easing>(number);
        // Measured just inside the ends, because a curve that treats 0 and 1 apart could hide a
        // jump there.
        EXPECT_NEAR(ease(easing, 1e-9), 0, 0.002) << number;
        EXPECT_NEAR(ease(easing, 1 - 1e-9), 1, 0.002) << number;
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(ease(easing, i / 1e3), ease(easing, (i + 1) / 1e3), 0.05) << number;
    }
    EXPECT_DOUBLE_EQ(ease(*easingNamed("outQuad"), 0.5), 0.75);
    EXPECT_EQ(easingNamed("inOutCirc"), Easing::InOutCirc);
    EXPECT_EQ(easingNamed("wobbly"), std::nullopt);
}

}  // namespace
}  // namespace tw::test
