#pragma once

#include <functional>
#include <vector>

#include "runtime/time/timers.h"

namespace tw::inline frame {

class App;

/// The timers of one owner. They are cancelled with it, so their callbacks may capture the owner.
class TimerManager {
public:
    explicit TimerManager(App& app) : app_(app) {}
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;
    ~TimerManager();

    /// `count` calls, or `forever`.
    Timer add(Milliseconds delay, Callback callback, int count = 1);
    Timer setTimeout(Milliseconds delay, Callback callback) { return add(delay, std::move(callback)); }
    Timer setInterval(Milliseconds period, Callback callback, int count = forever) {
        return add(period, std::move(callback), count);
    }
    /// As `setInterval`, for a callback that wants its own timer: to read its `count` or to cancel it.
    Timer setTicker(Milliseconds period, std::function<void(Timer)> callback, int count = forever);
    /// Calls back once, on the first tick at which the condition holds.
    Timer peroidCheck(Milliseconds period, std::function<bool()> condition, Callback callback);

    void clearTimer(const Timer& timer);
    void pauseAll();
    void resumeAll();
    void cancelAll();

    size_t activeCount() const;

private:
    App& app_;
    std::vector<Timer> timers_;
};

}  // namespace tw::inline frame
