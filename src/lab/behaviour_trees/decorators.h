#pragma once

#include "lab/behaviour_trees/leaves.h"

namespace tw::lab::btco2 {

template <typename Walker>
class AbstractDecorator : public Node<Walker> {
public:
    AbstractDecorator(Function<Walker> predicate, Child<Walker> child)
        : predicate_(std::move(predicate)), child_(std::move(child.node)) {
        if (child_) child_->parent = this;
    }

protected:
    bool holds(Walker& walker) const { return predicate_(walker) == Outcome::Success; }

    RunToEnd<Walker> runChild(Walker& walker) const {
        require(child_, "the decorator has no child");
        return {*child_, walker};
    }

private:
    Function<Walker> predicate_;
    std::unique_ptr<Node<Walker>> child_;
};

/// Asks its predicate once, and then runs its child or answers `otherwise`.
template <typename Walker, Outcome otherwise = Outcome::Failure>
class Decorator : public AbstractDecorator<Walker> {
public:
    using AbstractDecorator<Walker>::AbstractDecorator;

private:
    Routine Execute(Walker& walker) override {
        if (!this->holds(walker)) co_return otherwise;
        co_return co_await this->runChild(walker);
    }
};

template <typename Walker>
using Filter = Decorator<Walker>;

template <typename Walker>
using DecoratorContinue = Decorator<Walker, Outcome::Success>;

template <typename Walker>
class TimedDecorator : public AbstractDecorator<Walker> {
public:
    TimedDecorator(Function<Walker> predicate, Child<Walker> child, Milliseconds timeout)
        : AbstractDecorator<Walker>(std::move(predicate), std::move(child)), timeout_(timeout) {}

protected:
    /// Answers a function that tells whether, counted from now, there is time left.
    auto startClock(const Walker& walker) const {
        const Clock& clock = walker.library.clock;
        return [&clock, end = clock.now() + timeout_ - Clock::tolerance] { return clock.now() < end; };
    }

private:
    Milliseconds timeout_;
};

/// Runs its child as soon as its predicate holds, or answers `otherwise` when the time is up.
template <typename Walker, Outcome otherwise = Outcome::Failure>
class Wait : public TimedDecorator<Walker> {
public:
    using TimedDecorator<Walker>::TimedDecorator;

private:
    Routine Execute(Walker& walker) override {
        const auto inTime = this->startClock(walker);
        while (inTime()) {
            if (this->holds(walker)) co_return co_await this->runChild(walker);
            co_await nextTick;
        }
        co_return otherwise;
    }
};

template <typename Walker>
using WaitContinue = Wait<Walker, Outcome::Success>;

/// Runs its child again and again until its predicate holds. It fails with the child, and when the time is up.
template <typename Walker>
class RepeatUntil : public TimedDecorator<Walker> {
public:
    using TimedDecorator<Walker>::TimedDecorator;

private:
    Routine Execute(Walker& walker) override {
        const auto inTime = this->startClock(walker);
        while (inTime()) {
            if (this->holds(walker)) co_return true;
            const Outcome outcome = co_await this->runChild(walker);
            if (outcome == Outcome::Failure) co_return false;
            co_await nextTick;
        }
        co_return false;
    }
};

template <typename Walker>
std::unique_ptr<Node<Walker>> Sleep(Milliseconds timeout) {
    return make<WaitContinue<Walker>>([] { return false; }, Child<Walker>(), timeout);
}

}  // namespace tw::lab::btco2
