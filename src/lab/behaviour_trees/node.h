#pragma once

#include <memory>
#include <variant>

#include "frame/log/logger.h"
#include "lab/behaviour_trees/routine.h"

namespace tw::lab::btco2 {

// Behaviour trees whose nodes are coroutines. Every kind of node is a template of its `TreeWalker`:
//
//     using W = TreeWalker<Dog>;
//     auto root = make<Sequence<W>>(make<Condition<W>>(&Dog::isHungry), Sleep<W>(500ms), [](Dog& dog) { dog.eat(); });
//     W walker(library, "dog", dog, std::move(root));
//     walker.Tick();  // each frame

template <typename Walker>
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Node* parent = nullptr;

    /// `None` before its first tick.
    Outcome lastStatus() const { return lastStatus_; }

    /// Makes the next tick begin afresh.
    void Start() {
        runner_ = {};
        lastStatus_ = Outcome::None;
    }

    /// Goes on from where it stopped, or begins afresh if it has ended.
    Outcome Tick(Walker& walker) {
        try {
            if (!runner_.isLive()) runner_ = Execute(walker);
            lastStatus_ = runner_.resume();
        } catch (const std::exception& error) {
            if (*error.what()) walker.library.log.debug("ERROR {}", error.what());
            lastStatus_ = Outcome::Error;
        }
        return lastStatus_;
    }

protected:
    virtual Routine Execute(Walker& walker) = 0;

private:
    Routine runner_;
    Outcome lastStatus_ = Outcome::None;
};

/// Awaiting it starts a child, ticks that whenever the waiting routine is ticked, and answers how it ended.
template <typename Walker>
struct RunToEnd {
    Node<Walker>& child;
    Walker& walker;

    bool await_ready() const {
        child.Start();
        return !keepsRunning();
    }
    void await_suspend(Routine::Coroutine waiting) const {
        waiting.promise().isWaiting = [self = *this] { return self.keepsRunning(); };
    }
    Outcome await_resume() const { return child.lastStatus(); }

    bool keepsRunning() const { return child.Tick(walker) == Outcome::Running; }
};

template <typename Kind, typename... Args>
std::unique_ptr<Kind> make(Args&&... args) {
    return std::make_unique<Kind>(std::forward<Args>(args)...);
}

/// A function of a tree. It takes the walked object, the walker and its node's argument, or only the first two, one or
/// none of them. It answers a `bool`, an `Outcome` or nothing, or is itself a `Routine`.
template <typename Walker>
class Function {
public:
    using Object = typename Walker::Object;
    using Argument = typename Walker::Argument;

    Function() = default;

    template <typename Callable>
        requires(!std::same_as<Callable, Function>)
    Function(Callable callable)
        : call_([callable](Object& object, Walker& walker, const Argument& argument) mutable {
              const auto call = [&] { return invoke(callable, object, walker, argument); };
              if constexpr (std::is_void_v<decltype(call())>) {
                  call();
                  return answering(Outcome::None);
              } else if constexpr (std::same_as<decltype(call()), Routine>) {
                  return call();
              } else {
                  return answering(call());
              }
          }) {}

    explicit operator bool() const { return static_cast<bool>(call_); }

    /// The argument has to outlive the routine.
    Routine start(Walker& walker, const Argument& argument) const { return call_(walker.object, walker, argument); }
    /// For a function that answers at once.
    Outcome operator()(Walker& walker, const Argument& argument = {}) const { return start(walker, argument).resume(); }

private:
    template <typename Callable>
    static auto invoke(Callable& callable, Object& object, Walker& walker, const Argument& argument) {
        if constexpr (std::invocable<Callable&, Object&, Walker&, const Argument&>) {
            return std::invoke(callable, object, walker, argument);
        } else if constexpr (std::invocable<Callable&, Object&, Walker&>) {
            return std::invoke(callable, object, walker);
        } else if constexpr (std::invocable<Callable&, Object&>) {
            return std::invoke(callable, object);
        } else {
            return callable();
        }
    }

    template <typename Answer>
    static Routine answering(Answer answer) {
        co_return answer;
    }

    std::function<Routine(Object&, Walker&, const Argument&)> call_;
};

}  // namespace tw::lab::btco2
