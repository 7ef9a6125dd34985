#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/handle.h"
#include "runtime/base/units.h"

namespace tw::inline runtime {

/// The base of whatever is sent along with an event.
struct StateEventArgs {
    virtual ~StateEventArgs() = default;
};

struct StateEvent {
    std::string name;
    std::string from;
    std::string to;
    std::shared_ptr<const StateEventArgs> args;
    /// Set for the leave callback: completes a transition that it held. Does nothing once that is over.
    Callback transition;

    /// Null when the event carries no arguments of that class.
    template <typename Args>
    const Args* argsAs() const {
        return dynamic_cast<const Args*>(args.get());
    }
};

/// A finite-state machine whose transitions can be held up by the state that is being left.
class StateMachine : public Tracked {
public:
    static constexpr std::string_view noState = "none";
    static constexpr std::string_view anyState = "*";

    using Args = std::shared_ptr<const StateEventArgs>;

    enum class Outcome { Succeeded = 1, NoTransition, Cancelled, Waiting, Failed };
    enum class Leave { Now, Cancel, Wait };

    /// One event may have several rules. One that names the current state goes before one for `anyState`.
    struct Rule {
        std::string name;
        std::vector<std::string> from;
        std::string to;
    };

    /// In the order in which a transition calls them. Each may be left out.
    struct Callbacks {
        std::function<bool(const StateEvent&)> onBefore;  ///< false cancels
        std::function<Leave(const StateEvent&)> onLeave;
        std::function<void(const StateEvent&)> onEnter;
        std::function<void(const StateEvent&)> onChangeState;
        std::function<void(const StateEvent&)> onAfter;
    };

    /// Enters the initial state at once, by the event "startup".
    void setUp(std::string initial, std::vector<Rule> rules, Callbacks callbacks);

    /// `noState` before `setUp`.
    const std::string& state() const { return state_; }

    /// These three throw for a name that no rule has.
    bool canDoEvent(std::string_view name) const;
    Outcome doEvent(std::string_view name, Args args = {});
    /// Whatever the state is, without the leave callback, and abandoning a transition that waits.
    Outcome doEventForce(std::string_view name, Args args = {});

private:
    const Rule& firstRule(std::string_view name) const;
    const Rule* applicableRule(std::string_view name) const;
    Outcome leave(const StateEvent& event);
    Outcome complete(const StateEvent& event);

    std::vector<Rule> rules_;
    Callbacks callbacks_;
    std::string state_{noState};
    std::shared_ptr<const StateEvent> waiting_;
};

}  // namespace tw::inline runtime
