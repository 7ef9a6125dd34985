#pragma once

#include <string>

#include "frame/log/logger.h"
#include "frame/time/timer_manager.h"
#include "runtime/fsm/state_machine.h"

namespace tw::inline frame {

/// One state of a `BaseStateMachine`.
class BaseState {
public:
    explicit BaseState(std::string name) : logger({.name = "state-" + name}), name_(std::move(name)) {}
    virtual ~BaseState() = default;

    const std::string& name() const { return name_; }
    virtual bool isAsync() const { return false; }

    /// Cleans up, unless that has been done for this stay.
    virtual void removeSelf();

protected:
    /// Around every event that has this state's name, wherever it leads. False cancels the event.
    virtual bool before(const StateEvent&) { return true; }
    virtual void after(const StateEvent&) {}

    virtual void enter(const StateEvent&) {}
    virtual void leave(const StateEvent&) {}
    /// Once a stay: after `leave`, or when the machine is removed.
    virtual void onDestroy() {}

    Logger logger;

private:
    friend class AsyncState;
    friend class BaseStateMachine;

    virtual void doEnter(const StateEvent& event);
    virtual StateMachine::Leave doLeave(const StateEvent& event);

    std::string name_;
    bool destroyed_ = true;
};

/// A state that is left only once it has called `ok`. Until then its machine ignores every event.
class AsyncState : public BaseState {
public:
    AsyncState(App& app, std::string name) : BaseState(std::move(name)), poll_(app) {}

    bool isAsync() const final { return true; }
    void removeSelf() override;

    void ok() { completed_ = true; }
    bool isCompleted() const { return completed_; }
    /// As `ok`, if the state has allowed that during this stay.
    void interrupt() { completed_ |= interruptable_; }
    void setInterruptable(bool on) { interruptable_ = on; }

private:
    void doEnter(const StateEvent& event) final;
    StateMachine::Leave doLeave(const StateEvent& event) final;

    TimerManager poll_;
    bool completed_ = false;
    bool interruptable_ = false;
};

}  // namespace tw::inline frame
