#pragma once

#include <vector>

#include "lab/behaviour_trees/leaves.h"

namespace tw::lab::btco2 {

template <typename Walker>
class Container : public Node<Walker> {
public:
    template <typename... Children>
    explicit Container(Children... children) {
        (Add(std::move(children)), ...);
    }

    Container& Add(Child<Walker> child) {
        children_.emplace_back(std::move(child.node))->parent = this;
        return *this;
    }

protected:
    /// Runs the children in order, until one ends with `decisive`.
    Routine runUntil(Outcome decisive, Outcome otherwise, Walker& walker) {
        // By index, because a child may be added while this waits.
        for (size_t i = 0; i < children_.size(); ++i) {
            const Outcome outcome = co_await RunToEnd<Walker>{*children_[i], walker};
            if (outcome == decisive) co_return decisive;
        }
        co_return otherwise;
    }

    std::vector<std::unique_ptr<Node<Walker>>> children_;
};

/// Fails with the first child that does.
template <typename Walker>
class Sequence : public Container<Walker> {
public:
    using Container<Walker>::Container;

private:
    Routine Execute(Walker& walker) override { return this->runUntil(Outcome::Failure, Outcome::Success, walker); }
};

/// Succeeds with the first child that does.
template <typename Walker>
class PrioritySelector : public Container<Walker> {
public:
    using Container<Walker>::Container;

protected:
    Routine Execute(Walker& walker) override { return this->runUntil(Outcome::Success, Outcome::Failure, walker); }
};

/// The same, in a new order at every start.
template <typename Walker>
class RandomSelector : public PrioritySelector<Walker> {
public:
    using PrioritySelector<Walker>::PrioritySelector;

private:
    Routine Execute(Walker& walker) override {
        walker.library.random.shuffle(this->children_);
        return PrioritySelector<Walker>::Execute(walker);
    }
};

/// The action, if the condition holds or is empty.
template <typename Walker>
std::unique_ptr<Sequence<Walker>> SimpleSequence(Function<Walker> condition, Child<Walker> action) {
    if (!condition) condition = [] { return true; };
    return make<Sequence<Walker>>(make<Condition<Walker>>(std::move(condition)), std::move(action.node));
}

}  // namespace tw::lab::btco2
