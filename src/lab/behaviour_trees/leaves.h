#pragma once

#include "lab/behaviour_trees/tree_walker.h"

namespace tw::lab::btco2 {

/// Answers what its function does.
template <typename Walker>
class Condition : public Node<Walker> {
public:
    explicit Condition(Function<Walker> function, typename Walker::Argument argument = {})
        : function_(std::move(function)), argument_(std::move(argument)) {}

protected:
    Routine Execute(Walker& walker) override { return function_.start(walker, argument_); }

    Function<Walker> function_;
    typename Walker::Argument argument_;
};

/// The same, but it leaves the current state first.
template <typename Walker>
class Action : public Condition<Walker> {
public:
    using Condition<Walker>::Condition;

private:
    Routine Execute(Walker& walker) override {
        walker.library.exitState(walker, this->argument_);
        return Condition<Walker>::Execute(walker);
    }
};

/// Enters its state unless that is current, and ticks it. It is running until a tick succeeds or fails.
template <typename Walker>
class StateAction : public Node<Walker> {
public:
    explicit StateAction(std::shared_ptr<const State<Walker>> state, typename Walker::Argument argument = {})
        : state_(std::move(state)), argument_(std::move(argument)) {
        require(state_ && state_->OnTick, "a state action needs an OnTick");
    }

private:
    Routine Execute(Walker& walker) override {
        if (walker.library.currentState != state_) {
            walker.library.exitState(walker, argument_);
            walker.library.currentState = state_;
            if (state_->OnStart(walker, argument_) == Outcome::Failure) co_return false;
        }
        const Outcome outcome = state_->OnTick(walker, argument_);
        co_return outcome == Outcome::None ? Outcome::Running : outcome;
    }

    std::shared_ptr<const State<Walker>> state_;
    typename Walker::Argument argument_;
};

/// What a parent takes as a child: a node, or a function, which becomes an `Action`.
template <typename Walker>
struct Child {
    Child() = default;

    template <std::derived_from<Node<Walker>> Kind>
    Child(std::unique_ptr<Kind> made) : node(std::move(made)) {}

    template <typename Callable>
    Child(Callable function) : node(make<Action<Walker>>(std::move(function))) {}

    std::unique_ptr<Node<Walker>> node;
};

}  // namespace tw::lab::btco2
