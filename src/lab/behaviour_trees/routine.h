#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tw::lab::btco2 {

/// Only `Success` satisfies a selector, and only `Failure` stops a sequence.
enum class Outcome {
    None,  ///< the function gave no answer
    Success,
    Failure,
    Running,
    Error,  ///< the function threw
};

constexpr Outcome outcomeOf(bool succeeded) {
    return succeeded ? Outcome::Success : Outcome::Failure;
}

/// The work of one node, which may take many ticks. It waits with `co_await nextTick`, and ends with `co_return`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Outcome outcome = Outcome::None;
        std::exception_ptr error;
        /// While this answers true, the routine sleeps on.
        std::function<bool()> isWaiting;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_value(Outcome result) { outcome = result; }
        void return_value(bool succeeded) { outcome = outcomeOf(succeeded); }
        void unhandled_exception() { error = std::current_exception(); }
    };

    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Whether there is anything left to resume.
    bool isLive() const { return coroutine_ && !coroutine_.done(); }

    /// Runs a live routine until it waits or ends. What it throws ends it, and comes out here.
    Outcome resume() {
        promise_type& promise = coroutine_.promise();
        if (promise.isWaiting && promise.isWaiting()) return Outcome::Running;
        promise.isWaiting = nullptr;
        coroutine_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        return coroutine_.done() ? promise.outcome : Outcome::Running;
    }

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

inline constexpr std::suspend_always nextTick;

}  // namespace tw::lab::btco2
