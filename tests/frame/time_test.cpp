/*
 * Checks that timers and tweens follow the life of the registry that started them. A GameContext
 * brings its own timerMgr, transMgr and signals; the tests start work there, let time pass with
 * wait(), and then compare the shared call count and the state of one stage object. A count that
 * stays at 0 shows that a cancelled piece of work did not run its completion.
 */
#include "frame/game_context.h"
#include "frame/time/animation.h"
#include "frame/time/object_trans.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

class Registries : public AppTest {
protected:
    GameContext ctx{app};
    Group& object = stage.add<Group>();
    int calls = 0;
    const Callback count = [this] { ++calls; };
};

TEST_F(Registries, PausingTheContextHoldsItsTimersAndTweensAndExitEndsThem) {
    ctx.timerMgr.setInterval(100ms, count);
    ctx.transMgr.add(object, {.time = 1s, .x = 1000});
    wait(100ms);
    ctx.onPause();
    ctx.onPause();
    wait(1s);
    ctx.onResume();
    wait(100ms);
    ctx.signals.registerHandler(GameContext::gameExit, count);
    ctx.onExit();
    ctx.onExit();
    wait(1s);
    // One tick before the pause, one after it and one exit signal; the second onExit() adds
    // nothing. The tween ran for 200 ms of its second, hence 200 of 1000.
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(object.x(), 200, 1e-6);
}

TEST_F(Registries, NothingOutlivesItsRegistry) {
    {
        GameContext brief(app);
        brief.timerMgr.setTimeout(10ms, count);
        brief.transMgr.add(object, {.time = 10ms, .onComplete = count});
    }
    // Both would have been due after 10 ms, but their context was destroyed at the end of the
    // block.
    wait(100ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(Registries, ACancelAllInsideACompletionDoesNotHideLaterTweens) {
    ctx.transMgr.add(object, {.time = 1s, .onComplete = count});
    ctx.transMgr.add(object, {.time = 10ms, .onComplete = [&] {
                                  ctx.transMgr.cancelAll();
                                  ctx.transMgr.add(object, {.time = 1s, .onComplete = count});
                              }});
    step(2);
    // Only the tween added after cancelAll() is left; the cancel must not swallow it, and the next
    // one must still find it.
    EXPECT_EQ(ctx.transMgr.goingOn(), 1);
    EXPECT_TRUE(ctx.transMgr.cancelAll());
    wait(2s);
    EXPECT_EQ(calls, 0);
}

TEST_F(Registries, APeriodicCheckFiresOnce) {
    int ticks = 0;
    // The check returns true on its third run, which ends the checking and calls count once.
    ctx.timerMgr.peroidCheck(50ms, [&] { return ++ticks >= 3; }, count);
    wait(1s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Registries, ShowAndHideTakeTurnsAndCancelEachOther) {
    EXPECT_TRUE(objectTransIn(ctx.transMgr, object, {.x = 100, .onComplete = count}));
    // Refused because the object is already on its way in, so the 999 has no effect.
    EXPECT_FALSE(objectTransIn(ctx.transMgr, object, {.x = 999}));
    wait(100ms);
    EXPECT_TRUE(objectTransOut(ctx.transMgr, object, {.x = -50}));
    wait(300ms);
    EXPECT_EQ(object.x(), -50);
    // Hiding cut the showing short, so its completion never ran.
    EXPECT_EQ(calls, 0);
}

TEST_F(Registries, BreathingSwingsAboutTheScaleUntilItIsCancelled) {
    animation::breath(object, 100ms, 0.1, ctx.transMgr);
    for (const double expected : {1.1, 0.9, 1.1}) {
        wait(100ms);
        EXPECT_DOUBLE_EQ(object.yScale(), expected);
    }
    ctx.transMgr.cancel(object);
    wait(50ms);
    // Cancelling leaves the scale where the swing had taken it; it does not go back to 1.
    EXPECT_DOUBLE_EQ(object.yScale(), 1.1);
}

TEST_F(Registries, ABlinkEndsHidden) {
    animation::blink(object, 100ms, 1, ctx.transMgr);
    wait(800ms);
    EXPECT_NEAR(object.alpha(), 1, 1e-9);
    wait(100ms);
    EXPECT_EQ(object.alpha(), 0);
    EXPECT_EQ(ctx.transMgr.goingOn(), 0);
}

TEST_F(Registries, SlidesComeBackToTheFirstPlace) {
    object.setPosition({0, 10});
    // The first way back is cut off after 100 of its 800 ms. The next round must still return to
    // (0, 10), not to the point reached by then, and only the second, finished return calls count.
    for (const Milliseconds back : {100ms, 800ms}) {
        animation::moveOutComplex(app, {0, 0}, {&object});
        wait(800ms);
        EXPECT_GT(object.y(), app.screen.RW);
        animation::moveInComplex(app, {&object}, 800ms, count);
        wait(back);
    }
    EXPECT_THAT(object.position(), IsAt(0, 10));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tw::test
