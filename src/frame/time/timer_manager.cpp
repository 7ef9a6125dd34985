/*
 * Starts timers on the engine's timer service and keeps a handle to each, so that one owner can
 * pause, resume or cancel them together. The tickers and condition checks are layers over the
 * plain add, so their timers land in the same list.
 */
#include "frame/time/timer_manager.h"

#include "frame/app.h"

namespace tw::inline frame {

TimerManager::~TimerManager() {
    std::ranges::for_each(timers_, &Timer::cancel);
}

Timer TimerManager::add(Milliseconds delay, Callback callback, int count) {
    // Expired handles stay in the list until the next add or a cancelAll, which is why activeCount
    // counts instead of taking the size.
    std::erase_if(timers_, std::not_fn(&Timer::isActive));
    return timers_.emplace_back(app_.engine.timers.every(delay, std::move(callback), count));
}

Timer TimerManager::setTicker(Milliseconds period, std::function<void(Timer)> callback, int count) {
    // The callback is built before its timer exists, so it captures a shared slot that is filled
    // once add returns.
    const auto self = std::make_shared<Timer>();
    return *self = add(period, [self, callback = std::move(callback)] { callback(*self); }, count);
}

Timer TimerManager::peroidCheck(Milliseconds period, std::function<bool()> condition, Callback callback) {
    return setTicker(period, [condition = std::move(condition), callback = std::move(callback)](Timer self) {
        if (!condition()) return;
        // Cancelling before the callback keeps a later tick from testing the condition again.
        self.cancel();
        callback();
    });
}

void TimerManager::clearTimer(const Timer& timer) {
    timer.cancel();
}

void TimerManager::pauseAll() {
    std::ranges::for_each(timers_, &Timer::pause);
}

void TimerManager::resumeAll() {
    std::ranges::for_each(timers_, &Timer::resume);
}

void TimerManager::cancelAll() {
    app_.log.debug("cancell all timer");
    std::ranges::for_each(timers_, &Timer::cancel);
    timers_.clear();
}

size_t TimerManager::activeCount() const {
    return std::ranges::count_if(timers_, &Timer::isActive);
}

}  // namespace tw::inline frame
