#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/behaviour/base_state.h"
#include "runtime/base/listeners.h"

namespace tw::inline frame {

/// A state machine whose states are objects. It is given its states and events, and then started once.
class BaseStateMachine {
public:
    using Outcome = StateMachine::Outcome;

    /// Replaces an earlier state of that name.
    void registerStateObject(std::unique_ptr<BaseState> state);
    /// `from` may hold "*" for any state and "none" for the time before the start.
    void addEvent(std::string name, std::vector<std::string> from, std::string to);
    Connection addChangeStateListener(std::function<void(const StateEvent&)> listener) {
        return changeListeners_.add(std::move(listener));
    }

    /// Enters the initial state at once. Every state that an event names needs its object by now.
    void start(const std::string& initial);

    bool canDoEvent(std::string_view name) const { return machine_.canDoEvent(name); }
    /// Absent when the event cannot be done now.
    std::optional<Outcome> doEvent(std::string_view name, StateMachine::Args args = {});
    /// From any state, and without its `leave`.
    Outcome doEventForce(std::string_view name, StateMachine::Args args = {}) {
        return machine_.doEventForce(name, std::move(args));
    }

    /// The name of the current state; "none" before the start.
    const std::string& getState() const { return machine_.state(); }
    /// Null when there is none.
    BaseState* getStateObject(std::string_view name) const;
    const StateMachine::Rule* getEvent(std::string_view name) const;

    /// Cleans up the current state.
    void removeSelf();

private:
    std::vector<std::string> statesInEvents() const;
    StateMachine::Callbacks callbacks();

    std::map<std::string, std::unique_ptr<BaseState>, std::less<>> states_;
    std::vector<StateMachine::Rule> events_;
    Listeners<void(const StateEvent&)> changeListeners_;
    StateMachine machine_;
};

struct SimpleStateHooks {
    std::function<void(BaseState&)> onEnter;
    std::function<void(BaseState&)> onLeave;
};

/// A started machine with a plain state for every target of the events, and its hooks by the state's name.
std::unique_ptr<BaseStateMachine> makeSimpleStateMachine(const std::string& initial,
                                                         const std::vector<StateMachine::Rule>& events,
                                                         std::map<std::string, SimpleStateHooks> hooks);

}  // namespace tw::inline frame
