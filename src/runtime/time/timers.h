#pragma once

#include <memory>
#include <vector>

#include "runtime/base/error.h"
#include "runtime/base/units.h"

namespace tw::inline runtime {

/// As a count of ticks or rounds: without end.
inline constexpr int forever = -1;

/// Names a timer. Dropping it leaves the timer running, and using it after the timer's end does nothing.
class Timer {
public:
    Timer() = default;

    /// Neither run out nor cancelled. A timer has run out as soon as its last tick begins.
    bool isActive() const;
    bool isPaused() const;
    /// The ticks so far, the one under way included.
    int count() const;

    void cancel() const;
    /// Both are harmless when repeated, and answer the time left until the next tick (0 when they did nothing).
    Milliseconds pause() const;
    Milliseconds resume() const;

    friend bool operator==(const Timer& a, const Timer& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    friend class Timers;
    struct State;

    Milliseconds setPaused(bool paused) const;

    std::weak_ptr<State> state_;
};

/// Delayed and repeated calls. A timer ticks at most once a step, and never in the turn in which it was made.
class Timers {
public:
    Timer after(Milliseconds delay, Callback callback) { return every(delay, std::move(callback), 1); }
    /// A count of 0 or less never ends.
    Timer every(Milliseconds period, Callback callback, int count = forever);

    void step(const ErrorBarrier& barrier);
    void cancelAll();
    size_t activeCount() const;

private:
    std::vector<std::shared_ptr<Timer::State>> timers_;
};

}  // namespace tw::inline runtime
