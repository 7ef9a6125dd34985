/*
 * Implements the stock actions, which run the callbacks given to them and end themselves through
 * `over`.
 */
#include "frame/behaviour/system_actions.h"

namespace tw::inline frame {

void DelayAction::start() {
    if (onBefore) onBefore();
    // `onBefore` may have ended this action, and its timers were cancelled then. A timer set now
    // would escape that and still run `onAfter`.
    if (isOverred()) return;
    timerMgr_.setTimeout(time, [this] {
        const auto self = shared_from_this();  // `onAfter` may end this action, or destroy its queue
        if (onAfter) onAfter();
        over();
    });
}

void DelayAction::onInterrupt(ActionPriority priority) {
    if (priority == ActionPriority::StopSysDelay) over();
}

void InterruptableAction::start() {
    if (mainFunc) mainFunc();
    over();
}

void InterruptableAction::onInterrupt(ActionPriority priority) {
    if (interruptFunc) interruptFunc(priority);
    over();
}

void InterruptableAction::onDestroy() {
    if (destroyFunc) destroyFunc();
}

void UninterruptableAction::start() {
    if (onExecute) onExecute();
    // Requests made during `onExecute` have only been queued, and the next action starts from
    // here.
    over();
}

void UninterruptableAction::onDestroy() {
    if (destroyFunc) destroyFunc();
}

}  // namespace tw::inline frame
