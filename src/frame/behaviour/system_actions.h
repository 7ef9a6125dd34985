#pragma once

#include "frame/behaviour/action_manager.h"
#include "frame/time/timer_manager.h"

namespace tw::inline frame {

/// Waits. Requested again and again with `StopSysDelay`, only the last one's `onAfter` runs.
class DelayAction : public Action {
public:
    static constexpr char kind[] = "sys.delay";

    explicit DelayAction(ActionManager& manager, Milliseconds time = 0ms, Callback onAfter = {})
        : Action(manager, kind), time(time), onAfter(std::move(onAfter)), timerMgr_(manager.app()) {}

    Milliseconds time;
    Callback onBefore;
    Callback onAfter;

private:
    void start() override;
    void onInterrupt(ActionPriority priority) override;
    void onDestroy() override { timerMgr_.cancelAll(); }

    TimerManager timerMgr_;
};

/// Stays at the head until the next request.
class EmptyAction : public Action {
public:
    static constexpr char kind[] = "sys.empty";

    explicit EmptyAction(ActionManager& manager) : Action(manager, kind) {}
};

/// Runs a function and ends. A request made from within that function ends it early.
class InterruptableAction : public Action {
public:
    static constexpr char kind[] = "sys.interruptable";

    explicit InterruptableAction(ActionManager& manager, Callback mainFunc = {})
        : Action(manager, kind), mainFunc(std::move(mainFunc)) {}

    Callback mainFunc;
    Callback destroyFunc;
    std::function<void(ActionPriority)> interruptFunc;

private:
    void start() override;
    void onInterrupt(ActionPriority priority) override;
    void onDestroy() override;
};

/// Runs a function to its end, whatever that requests.
class UninterruptableAction : public Action {
public:
    static constexpr char kind[] = "sys.uninterruptable";

    explicit UninterruptableAction(ActionManager& manager, Callback onExecute = {})
        : Action(manager, kind), onExecute(std::move(onExecute)) {}

    Callback onExecute;
    Callback destroyFunc;

private:
    void start() override;
    void onInterrupt(ActionPriority) override {}
    void onDestroy() override;
};

}  // namespace tw::inline frame
