#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

namespace tw::inline runtime {

/// A value made on a thread of its own and handed whole to the thread that takes it. `make` must touch nothing that
/// another thread may touch meanwhile. Neither copied nor moved, as the thread writes into it.
template <typename T>
class MadeAside {
public:
// g++ 12 takes the value that `make` answers, once moved into place and let go, for memory that was never allocated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
    template <typename Make>
    explicit MadeAside(Make make)
        : thread_([this, make = std::move(make)]() mutable {
              try {
                  value_.emplace(make());
              } catch (...) {
                  failure_ = std::current_exception();
              }
              isDone_.store(true, std::memory_order_release);
          }) {}
#pragma GCC diagnostic pop
    MadeAside(const MadeAside&) = delete;
    MadeAside& operator=(const MadeAside&) = delete;

    /// Whether `take` would answer at once.
    bool isDone() const { return isDone_.load(std::memory_order_acquire); }

    /// Waits for the value, once. What the making threw is thrown here instead.
    T take() {
        if (thread_.joinable()) thread_.join();
        if (failure_) std::rethrow_exception(failure_);
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
    std::exception_ptr failure_;
    std::atomic<bool> isDone_{false};
    std::jthread thread_;  ///< last: it starts once the rest is made, and is joined before the rest goes
};

}  // namespace tw::inline runtime
