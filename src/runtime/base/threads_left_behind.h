#pragma once

#include <atomic>

namespace tw::inline runtime {

/// Threads that were given up on because they did not stop in time, as one stuck in a graphics driver that hangs.
/// Each keeps alive all that it uses. A process that has any must end without running the destructors of its
/// libraries, which would pull the driver away under them.
class ThreadsLeftBehind {
public:
    static void note() { count_.fetch_add(1, std::memory_order_relaxed); }
    static bool any() { return count_.load(std::memory_order_relaxed) > 0; }

private:
    static inline std::atomic<int> count_{0};
};

}  // namespace tw::inline runtime
