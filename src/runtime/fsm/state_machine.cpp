/*
 * Runs named events through rules that lead from one state to another. `doEvent` picks a rule and
 * asks `onBefore`; a change of state then passes through `leave`, which may park the event in
 * `waiting_`, and ends in `complete`. While an event is parked, `doEvent` fails, but
 * `doEventForce` still goes through.
 */
#include "runtime/fsm/state_machine.h"

#include <algorithm>

namespace tw::inline runtime {

void StateMachine::setUp(std::string initial, std::vector<Rule> rules, Callbacks callbacks) {
    require(rules_.empty(), "a state machine is set up only once");
    rules_ = std::move(rules);
    // This rule also keeps `rules_` from being empty, even if none were given, which is how a
    // second call is noticed.
    rules_.push_back({"startup", {std::string(noState)}, std::move(initial)});
    callbacks_ = std::move(callbacks);
    doEvent("startup");
}

const StateMachine::Rule& StateMachine::firstRule(std::string_view name) const {
    const auto rule = std::ranges::find(rules_, name, &Rule::name);
    require(rule != rules_.end(), "the state machine has no event \"{}\"", name);
    return *rule;
}

const StateMachine::Rule* StateMachine::applicableRule(std::string_view name) const {
    // Called only for its check: an unknown name throws, while a known one that does not apply
    // here yields null.
    firstRule(name);
    // The state goes in the outer loop, so with "go" from "*" to "b" listed before "go" from "a"
    // to "c", state "a" still leads to "c".
    for (const std::string_view from : {std::string_view(state_), anyState}) {
        for (const Rule& rule : rules_) {
            if (rule.name == name && std::ranges::count(rule.from, from) > 0) return &rule;
        }
    }
    return nullptr;
}

bool StateMachine::canDoEvent(std::string_view name) const {
    return applicableRule(name) && !waiting_;
}

StateMachine::Outcome StateMachine::doEvent(std::string_view name, Args args) {
    const Rule* rule = applicableRule(name);
    if (!rule || waiting_) return Outcome::Failed;

    const StateEvent event{rule->name, state_, rule->to, std::move(args)};
    if (callbacks_.onBefore && !callbacks_.onBefore(event)) return Outcome::Cancelled;
    return event.to == event.from ? complete(event) : leave(event);
}

StateMachine::Outcome StateMachine::doEventForce(std::string_view name, Args args) {
    const Rule* applicable = applicableRule(name);
    // With no rule for the current state, the first one of that name decides the target.
    const Rule& rule = applicable ? *applicable : firstRule(name);

    const StateEvent event{rule.name, state_, rule.to, std::move(args)};
    if (callbacks_.onBefore) callbacks_.onBefore(event);
    // A forced event that stays in its state leaves a parked one waiting.
    if (event.to != event.from) waiting_.reset();
    return complete(event);
}

StateMachine::Outcome StateMachine::leave(const StateEvent& event) {
    const auto pending = std::make_shared<const StateEvent>(event);
    waiting_ = pending;

    StateEvent leaving = event;
    // Held weakly, so a kept callback does not prolong the event. The comparison with `waiting_`
    // makes a second or late call do nothing.
    leaving.transition = whileAlive([this, held = std::weak_ptr(pending)] {
        const auto resumed = held.lock();
        if (!resumed || resumed != waiting_) return;
        // Cleared before completing, so that the callbacks can start events of their own;
        // `resumed` keeps the event alive meanwhile.
        waiting_.reset();
        complete(*resumed);
    });
    const Leave answer = callbacks_.onLeave ? callbacks_.onLeave(leaving) : Leave::Now;

    // The callback may itself have completed the transition, or forced another.
    if (waiting_ != pending) return state_ == event.to ? Outcome::Succeeded : Outcome::Cancelled;
    if (answer == Leave::Wait) return Outcome::Waiting;
    waiting_.reset();
    return answer == Leave::Cancel ? Outcome::Cancelled : complete(event);
}

StateMachine::Outcome StateMachine::complete(const StateEvent& event) {
    const bool moves = event.to != event.from;
    if (moves) {
        state_ = event.to;
        if (callbacks_.onEnter) callbacks_.onEnter(event);
        if (callbacks_.onChangeState) callbacks_.onChangeState(event);
    }
    if (callbacks_.onAfter) callbacks_.onAfter(event);
    return moves ? Outcome::Succeeded : Outcome::NoTransition;
}

}  // namespace tw::inline runtime
