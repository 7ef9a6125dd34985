#pragma once

#include <functional>
#include <vector>

#include "runtime/time/timers.h"

namespace tw::inline frame {

/// A record of timers that, unlike a `TimerManager`, also takes in timers started elsewhere.
class TimerHelper {
public:
    explicit TimerHelper(Timers& timers) : timers_(timers) {}
    TimerHelper(const TimerHelper&) = delete;
    TimerHelper& operator=(const TimerHelper&) = delete;
    ~TimerHelper() { clear(); }

    Timer startTimer(Milliseconds delay, Callback listener, int iterations = 1) {
        return add(timers_.every(delay, std::move(listener), iterations));
    }

    Timer add(Timer timer) { return record_.emplace_back(std::move(timer)); }

    /// Cancels the timer if it is recorded.
    void remove(const Timer& timer) {
        if (std::erase(record_, timer) > 0) timer.cancel();
    }

    /// Applies the operation, such as `&Timer::pause`, to every timer that has not expired.
    void todo(const std::function<void(const Timer&)>& operation) {
        std::erase_if(record_, std::not_fn(&Timer::isActive));
        for (const Timer& timer : std::vector(record_)) operation(timer);
    }

    void clear() {
        todo(&Timer::cancel);
        record_.clear();
    }

private:
    Timers& timers_;
    std::vector<Timer> record_;
};

}  // namespace tw::inline frame
