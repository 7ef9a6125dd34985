/*
 * Joins state objects to the event rules of the underlying `StateMachine`. States and events are
 * collected first; `start` then checks them against each other and hands the machine its rules and
 * a set of callbacks. From then on the machine decides on transitions, and the callbacks look up
 * the state objects by name and forward each step to them.
 */
#include "frame/behaviour/base_state_machine.h"

namespace tw::inline frame {
namespace {

class SimpleState : public BaseState {
public:
    SimpleState(std::string name, SimpleStateHooks hooks) : BaseState(std::move(name)), hooks_(std::move(hooks)) {}

private:
    void enter(const StateEvent&) override {
        if (hooks_.onEnter) hooks_.onEnter(*this);
    }

    void leave(const StateEvent&) override {
        if (hooks_.onLeave) hooks_.onLeave(*this);
    }

    SimpleStateHooks hooks_;
};

}  // namespace

void BaseStateMachine::registerStateObject(std::unique_ptr<BaseState> state) {
    const std::string name = state->name();
    states_[name] = std::move(state);
}

void BaseStateMachine::addEvent(std::string name, std::vector<std::string> from, std::string to) {
    events_.push_back({std::move(name), std::move(from), std::move(to)});
}

// Lists the states that need an object, with duplicates. A rule from "none" and "a" to "b" yields
// "a" and "b", as the two special names stand for no state of their own.
std::vector<std::string> BaseStateMachine::statesInEvents() const {
    std::vector<std::string> names;
    for (const auto& event : events_) {
        names.insert(names.end(), event.from.begin(), event.from.end());
        names.push_back(event.to);
    }
    std::erase(names, StateMachine::noState);
    std::erase(names, StateMachine::anyState);
    return names;
}

void BaseStateMachine::start(const std::string& initial) {
    const auto names = statesInEvents();
    for (const std::string& name : names) require(getStateObject(name), "not state with name{}", name);
    // Having an object is not enough for the initial state: it must also be the source or target
    // of some event.
    require(std::ranges::count(names, initial) > 0, "the initial state \"{}\" occurs in no event", initial);
    machine_.setUp(initial, events_, callbacks());
}

StateMachine::Callbacks BaseStateMachine::callbacks() {
    return {
        .onBefore =
            [this](const StateEvent& event) {
                // The lookup is by the event's name, not by a state being left or entered. An
                // event whose name matches no state goes ahead unasked.
                BaseState* namesake = getStateObject(event.name);
                return !namesake || namesake->before(event);
            },
        .onLeave =
            [this](const StateEvent& event) {
                BaseState* left = getStateObject(event.from);
                // "none" has no object, so the first transition need not wait. An `AsyncState`
                // answers `Wait` and later calls the event's `transition` itself, once it is
                // completed.
                return left ? left->doLeave(event) : StateMachine::Leave::Now;
            },
        .onEnter =
            [this](const StateEvent& event) {
                if (BaseState* entered = getStateObject(event.to)) entered->doEnter(event);
            },
        .onChangeState = [this](const StateEvent& event) { changeListeners_.emit(event); },
        .onAfter =
            [this](const StateEvent& event) {
                if (BaseState* namesake = getStateObject(event.name)) namesake->after(event);
            },
    };
}

std::optional<BaseStateMachine::Outcome> BaseStateMachine::doEvent(std::string_view name, StateMachine::Args args) {
    if (!canDoEvent(name)) return std::nullopt;
    return machine_.doEvent(name, std::move(args));
}

BaseState* BaseStateMachine::getStateObject(std::string_view name) const {
    const auto found = states_.find(name);
    return found == states_.end() ? nullptr : found->second.get();
}

const StateMachine::Rule* BaseStateMachine::getEvent(std::string_view name) const {
    // Where several rules share a name, this finds the one added first. The pointer leads into
    // `events_`, so a later `addEvent` can invalidate it.
    const auto found = std::ranges::find(events_, name, &StateMachine::Rule::name);
    return found == events_.end() ? nullptr : &*found;
}

void BaseStateMachine::removeSelf() {
    // Before the start there is no current object, and nothing happens. The state stays current in
    // the machine; only its own clean-up runs.
    if (BaseState* current = getStateObject(getState())) current->removeSelf();
}

std::unique_ptr<BaseStateMachine> makeSimpleStateMachine(const std::string& initial,
                                                         const std::vector<StateMachine::Rule>& events,
                                                         std::map<std::string, SimpleStateHooks> hooks) {
    auto machine = std::make_unique<BaseStateMachine>();
    for (const auto& event : events) {
        // Only targets get an object. With a single event from "a" to "b", a start in "a" fails
        // for want of one, while a second event back to "a" supplies it. A target without hooks
        // gets empty ones, and a repeated target simply replaces its earlier object with an equal
        // one.
        machine->registerStateObject(std::make_unique<SimpleState>(event.to, hooks[event.to]));
        machine->addEvent(event.name, event.from, event.to);
    }
    // The initial state's `onEnter` runs in here, before the caller has the machine or can add a
    // change listener.
    machine->start(initial);
    return machine;
}

}  // namespace tw::inline frame
