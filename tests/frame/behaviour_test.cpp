/*
 * Exercises the action queue and the state machines by letting callbacks and hooks write short
 * strings to a trace, then comparing the whole trace, so that order, omissions and repeats all
 * show. Time advances only through wait() and step(), which makes the moments at which actions end
 * predictable.
 */
#include "frame/behaviour/base_state_machine.h"
#include "frame/behaviour/system_actions.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class ActionQueue : public AppTest {
protected:
    Callback note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }

    std::shared_ptr<DelayAction> delay(const std::string& name) {
        auto action = queue.make<DelayAction>(200ms, note(name));
        // Written when a waiting action is replaced. An action that finishes, or a running delay
        // cut short, leaves no such entry.
        action->onRemove = note(name + " dropped");
        return action;
    }

    // Declared before the queue and so destroyed after it; the queue's callbacks write here.
    Trace trace;
    ActionManager queue{app};
};

TEST_F(ActionQueue, TheRunningActionFinishesAndOnlyTheLatestRequestWaits) {
    // "a" starts at once and "b" waits until "c" takes its place, so the drop is noted before
    // anything finishes.
    for (const char* name : {"a", "b", "c"}) queue.setNextAction(delay(name));
    wait(1s);
    EXPECT_THAT(trace, ElementsAre("b dropped", "a", "c"));
    EXPECT_EQ(queue.currentAction(), nullptr);
}

TEST_F(ActionQueue, DebouncesABurst) {
    for (const char* name : {"a", "b", "c"}) {
        // Each request replaces the running delay and starts its 200 ms anew. "c" starts at 300 ms
        // and is due at 500, just when the last wait ends.
        queue.setNextAction(delay(name), ActionPriority::StopSysDelay);
        wait(150ms);
    }
    wait(50ms);
    EXPECT_THAT(trace, ElementsAre("c"));
}

TEST_F(ActionQueue, AWaitingActionThatMustHappenRunsItsFullTime) {
    const auto vital = delay("b");
    vital->mustHappen = true;
    queue.setNextAction(delay("a"));
    queue.setNextAction(vital);
    // Unlike in the burst above, this request neither drops the waiting "b" nor overtakes it.
    // Three delays of 200 ms fit within the second.
    queue.setNextAction(delay("c"), ActionPriority::StopSysDelay);
    wait(1s);
    EXPECT_THAT(trace, ElementsAre("a", "b", "c"));
}

TEST_F(ActionQueue, AnActionThatEndsTwiceDoesNotTakeTheNextWithIt) {
    // The callback requests the next action while its own is still current, so its own may end
    // both through the request and when the callback returns. The second end must not finish
    // "next".
    queue.setNextAction(queue.make<InterruptableAction>([&] { queue.setNextAction(delay("next")); }));
    ASSERT_NE(queue.currentAction(), nullptr);
    wait(200ms);
    EXPECT_THAT(trace, ElementsAre("next"));
}

TEST_F(ActionQueue, NothingRunsOnceTheQueueIsRemovedOrDestroyed) {
    queue.setNextAction(delay("a"));
    queue.removeSelf();
    auto doomed = std::make_unique<ActionManager>(app);
    // The callback destroys the manager that is running it while "b" still waits; "b" must not
    // start afterwards.
    doomed->setNextAction(doomed->make<DelayAction>(100ms, [&] { doomed.reset(); }));
    doomed->setNextAction(doomed->make<UninterruptableAction>(note("b")));
    wait(1s);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(ActionQueue, TakesRequestsByRegisteredNameOnly) {
    EXPECT_THROW(queue.setNextAction(EmptyAction::kind), Error);
    queue.registerAction(EmptyAction::kind, [](ActionManager& manager) { return manager.make<EmptyAction>(); });
    queue.setNextAction(EmptyAction::kind);
    // The delay needs no registration here, unlike the empty action, which finishes at once and so
    // is already the previous one.
    queue.setNextAction(DelayAction::kind);
    EXPECT_EQ(queue.previousAction()->name(), "sys.empty");
    EXPECT_EQ(queue.currentAction()->name(), "sys.delay");
}

// Wraps a state class so that its hooks write to a trace, which must outlive the state.
template <typename Base>
class Traced : public Base {
public:
    template <typename... Args>
    explicit Traced(Trace& trace, Args&&... args) : Base(args...), trace_(trace) {}

    // The answer of before(); false cancels the event.
    bool allows = true;

private:
    void note(std::string_view what) { trace_.push_back(fmt::format("{} {}", what, this->name())); }
    bool before(const StateEvent&) override { return allows; }
    void after(const StateEvent&) override { note("after"); }
    void enter(const StateEvent&) override { note("enter"); }
    void leave(const StateEvent&) override { note("leave"); }
    void onDestroy() override { note("destroy"); }

    Trace& trace_;
};

class States : public AppTest {
protected:
    using Outcome = StateMachine::Outcome;

    States() {
        machine.registerStateObject(std::make_unique<Traced<BaseState>>(trace, "idle"));
        machine.registerStateObject(std::make_unique<Traced<AsyncState>>(trace, app, "playing"));
        // "idle" is accepted from any state, "play" from idle alone. Starting comes last, when
        // states, events and listener are in place, so the trace includes the first entry.
        machine.addEvent("idle", {"*"}, "idle");
        machine.addEvent("play", {"idle"}, "playing");
        machine.addChangeStateListener(
            [this](const StateEvent& event) { trace.push_back(event.from + ">" + event.to); });
        machine.start("idle");
    }

    // Empties the trace, so each comparison sees only what happened since the last one.
    Trace taken() { return std::exchange(trace, {}); }
    AsyncState& playing() { return dynamic_cast<AsyncState&>(*machine.getStateObject("playing")); }

    Trace trace;
    BaseStateMachine machine;
};

TEST_F(States, HooksRunInOrder) {
    EXPECT_THAT(taken(), ElementsAre("enter idle", "none>idle"));
    EXPECT_EQ(machine.doEvent("idle"), Outcome::NoTransition);
    EXPECT_THAT(taken(), ElementsAre("after idle"));
    EXPECT_EQ(machine.doEvent("play"), Outcome::Succeeded);
    EXPECT_THAT(taken(), ElementsAre("leave idle", "destroy idle", "enter playing", "idle>playing"));

    // The three refusals differ: a hook's veto is Cancelled, an event that does not apply in the
    // current state gives no value, and an unknown event throws. None of them adds to the trace.
    dynamic_cast<Traced<BaseState>&>(*machine.getStateObject("idle")).allows = false;
    EXPECT_EQ(machine.doEvent("idle"), Outcome::Cancelled);
    EXPECT_EQ(machine.doEvent("play"), std::nullopt);
    EXPECT_THROW(machine.doEvent("fly"), Error);
    // The second removal must not destroy the state again.
    machine.removeSelf();
    machine.removeSelf();
    EXPECT_THAT(taken(), ElementsAre("destroy playing"));
}

TEST_F(States, AnAsynchronousStateHoldsTheTransitionUntilItIsDone) {
    machine.doEvent("play");
    EXPECT_EQ(machine.doEvent("idle"), Outcome::Waiting);
    taken();
    // The state is not interruptable yet, so this has no effect and the transition is still
    // pending five steps later.
    playing().interrupt();
    step(5);
    EXPECT_EQ(machine.doEvent("idle"), std::nullopt);

    playing().setInterruptable(true);
    playing().interrupt();
    step();
    EXPECT_THAT(taken(), ElementsAre("destroy playing", "enter idle", "playing>idle", "after idle"));
}

TEST_F(States, AForcedEventOvertakesAWaitingTransition) {
    machine.doEvent("play");
    machine.doEvent("idle");
    EXPECT_EQ(machine.doEventForce("idle"), Outcome::Succeeded);
    EXPECT_EQ(machine.doEvent("play"), Outcome::Succeeded);
    // This belongs to the new stay in "playing", where no transition waits; the overtaken one must
    // not be taken up again.
    playing().ok();
    step(2);
    EXPECT_EQ(machine.getState(), "playing");
}

TEST(SimpleStateMachine, HasAStateForEveryTarget) {
    std::string entered;
    const auto machine =
        makeSimpleStateMachine("off", {{"flip", {"off"}, "on"}, {"flip", {"on"}, "off"}},
                               {{"on", {.onEnter = [&](BaseState& state) { entered += state.name(); }}}});
    // off, on, off, on: the state is entered twice.
    for (int i = 0; i < 3; ++i) machine->doEvent("flip");
    EXPECT_EQ(entered, "onon");
    // Here "off" is a source but no event's target, and the machine is refused.
    EXPECT_THROW(makeSimpleStateMachine("on", {{"flip", {"off"}, "on"}}, {}), Error);
}

}  // namespace
}  // namespace tw::test
