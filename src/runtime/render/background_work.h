#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw::inline runtime {

/// A few threads that run jobs in the order they were posted, those posted first aside. A job touches nothing that the
/// game's thread changes: it works on copies and hands its result over through state of its own. Jobs not yet begun
/// when it is destroyed are dropped; the one under way is finished.
class BackgroundWork {
public:
    using Job = std::function<void()>;

    /// At least one thread.
    explicit BackgroundWork(int threads);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    void post(Job job);
    /// Before every job that waits.
    void postFirst(Job job);

    /// As many as suit this machine beside the game's own thread, and never more than `most`.
    static int suitableThreads(int most);

private:
    void serve(const std::stop_token& stop);

    std::mutex lock_;
    std::condition_variable_any posted_;
    std::deque<Job> jobs_;
    std::vector<std::jthread> threads_;  ///< last, so that they stop before the queue goes
};

}  // namespace tw::inline runtime
