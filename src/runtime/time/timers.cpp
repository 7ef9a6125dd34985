/*
 * Runs callbacks when their delays have counted down. Timers owns the states and a Timer holds
 * only a weak reference, so the handle of a freed timer finds nothing. Cancelling just clears a
 * flag; step skips such timers and drops them at its end, which lets callbacks cancel and make
 * timers while it runs.
 */
#include "runtime/time/timers.h"

#include <algorithm>

#include "runtime/time/clock.h"

namespace tw::inline runtime {

struct Timer::State {
    Callback callback;
    Milliseconds period;
    Milliseconds remaining;
    int ticksWanted;
    int ticks = 0;
    bool active = true;
    bool paused = false;
};

bool Timer::isActive() const {
    const auto state = state_.lock();
    return state && state->active;
}

bool Timer::isPaused() const {
    const auto state = state_.lock();
    return state && state->paused;
}

int Timer::count() const {
    const auto state = state_.lock();
    return state ? state->ticks : 0;
}

void Timer::cancel() const {
    if (const auto state = state_.lock()) state->active = false;
}

Milliseconds Timer::pause() const {
    return setPaused(true);
}

Milliseconds Timer::resume() const {
    return setPaused(false);
}

Milliseconds Timer::setPaused(bool paused) const {
    const auto state = state_.lock();
    if (!state || !state->active || state->paused == paused) return 0ms;
    state->paused = paused;
    return state->remaining;
}

Timer Timers::every(Milliseconds period, Callback callback, int count) {
    Timer timer;
    timer.state_ = timers_.emplace_back(new Timer::State{std::move(callback), period, period, count});
    return timer;
}

void Timers::step(const ErrorBarrier& barrier) {
    // By index, as callbacks append: those timers wait for the next step.
    // NOLINTNEXTLINE(modernize-loop-convert): a range-for would not survive the appending
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        // The state has its own allocation, so this reference survives when a callback makes
        // timers_ grow.
        Timer::State& timer = *timers_[i];
        if (!timer.active || timer.paused) continue;
        timer.remaining -= stepTime;
        if (timer.remaining > Clock::tolerance) continue;

        // An overrun shortens the next wait: 40 ms in steps of 16 ends at -8 and leaves 32. With a
        // period shorter than a step the rest stops at 0, so no debt builds up.
        timer.remaining = std::max(timer.remaining + timer.period, Milliseconds{0});
        // Settled before the callback runs, so a cancel inside it is not overwritten. Ticks are
        // compared from 1 upwards, which is why a count of 0 never matches.
        timer.active = ++timer.ticks != timer.ticksWanted;
        if (timer.callback) barrier.run(timer.callback);
    }

    // Freeing a callback runs destructors, which may make timers: the list is whole again first.
    std::vector<std::shared_ptr<Timer::State>> ended;
    std::ranges::copy_if(timers_, std::back_inserter(ended), [](const auto& timer) { return !timer->active; });
    std::erase_if(timers_, [](const auto& timer) { return !timer->active; });
}

void Timers::cancelAll() {
    for (const auto& timer : timers_) timer->active = false;
}

// Paused timers count as well.
size_t Timers::activeCount() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return timer->active; });
}

}  // namespace tw::inline runtime
