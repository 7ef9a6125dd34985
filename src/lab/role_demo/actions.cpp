/*
 * Actions for trying out the action queue; they only log and let time pass. The queue makes them
 * by name and starts them, and each reports its end through over(), mostly from a timer. The
 * timers belong to the action and are cancelled when it is destroyed.
 */
#include "lab/role_demo/actions.h"

#include "frame/time/timer_manager.h"

namespace tw::lab::role_demo {
namespace {

class DemoAction : public Action {
protected:
    DemoAction(ActionManager& queue, std::string name) : Action(queue, std::move(name)), timers(queue.app()) {}

    // The line is kept as a view until the timer fires, so its text must live that long; string
    // literals do.
    void endAfter(Milliseconds time, std::string_view line) {
        timers.setTimeout(time, [this, line] { endWith(line); });
    }

    void endWith(std::string_view line) {
        logger.debug("{}", line);
        over();
    }

    TimerManager timers;

private:
    void onDestroy() override { timers.cancelAll(); }
};

class IdleAction : public DemoAction {
public:
    explicit IdleAction(ActionManager& queue) : DemoAction(queue, "idle") {}

private:
    void start() override { endWith("i'm idle now"); }
};

class WalkAction : public DemoAction {
public:
    explicit WalkAction(ActionManager& queue) : DemoAction(queue, "walk") {}

private:
    // Sets no timer and never calls over(), so walking does not end by itself.
    void start() override { logger.debug("i'm walking now"); }
};

class PlayAction : public DemoAction {
public:
    explicit PlayAction(ActionManager& queue) : DemoAction(queue, "play") {}

private:
    void start() override {
        logger.debug("i'm playing now");
        endAfter(3s, "playing over");
    }
};

class RestAction : public DemoAction {
public:
    explicit RestAction(ActionManager& queue) : DemoAction(queue, "rest") {}

private:
    void start() override {
        logger.debug("i'm resting now");
        endAfter(3s, "resting over");
    }

    // Ends the rest at once instead of waiting out the three seconds.
    void onInterrupt(ActionPriority) override { endWith("rest has been interruptted"); }
};

/// Nothing wakes the sleeper in the first two seconds.
class SleepAction : public DemoAction {
public:
    explicit SleepAction(ActionManager& queue) : DemoAction(queue, "sleep") {}

private:
    void start() override {
        logger.debug("i'm sleeping now");
        timers.setTimeout(2s, [this] { sleepOn(); });
    }

    void sleepOn() {
        logger.debug("sleep 2s");
        hasSleep2s_ = true;
        // Catches up on an interruption that came too early for onInterrupt(). One at 1 s takes
        // effect here, at 2 s; one at 5 s ends the sleep immediately; with none, it lasts 12 s.
        if (todoInterrupt()) return endWith("sleep has been interruptted by 1");
        endAfter(10s, "sleep 10s, over");
    }

    void onInterrupt(ActionPriority) override {
        if (hasSleep2s_) endWith("sleep has been interruptted by 2");
    }

    bool hasSleep2s_ = false;
};

template <typename Kind>
std::shared_ptr<Action> make(ActionManager& queue) {
    // Gives registerAction() one plain function per kind, with the result turned into a pointer to
    // the base.
    return queue.make<Kind>();
}

}  // namespace

void registerDemoActions(ActionManager& queue) {
    queue.registerAction("idle", make<IdleAction>);
    queue.registerAction("walk", make<WalkAction>);
    queue.registerAction("play", make<PlayAction>);
    queue.registerAction("rest", make<RestAction>);
    queue.registerAction("sleep", make<SleepAction>);
}

}  // namespace tw::lab::role_demo
