#include "frame/behaviour/base_state.h"

namespace tw::inline frame {

void BaseState::removeSelf() {
    if (!std::exchange(destroyed_, true)) onDestroy();
}

void BaseState::doEnter(const StateEvent& event) {
    logger.debug("enter");
    destroyed_ = false;
    enter(event);
}

StateMachine::Leave BaseState::doLeave(const StateEvent& event) {
    logger.debug("leave");
    leave(event);
    BaseState::removeSelf();
    return StateMachine::Leave::Now;
}

void AsyncState::removeSelf() {
    poll_.cancelAll();
    BaseState::removeSelf();
}

void AsyncState::doEnter(const StateEvent& event) {
    poll_.cancelAll();  // of a leave that a forced event overtook
    completed_ = false;
    interruptable_ = false;
    BaseState::doEnter(event);
}

StateMachine::Leave AsyncState::doLeave(const StateEvent& event) {
    // Started first, so that a `leave` that removes the machine stops it too.
    poll_.peroidCheck(
        1ms, [this] { return completed_; },
        [this, transition = event.transition] {
            logger.debug("leave");
            BaseState::removeSelf();
            transition();
        });
    leave(event);
    return StateMachine::Leave::Wait;
}

}  // namespace tw::inline frame
