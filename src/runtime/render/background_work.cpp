/*
 * Runs jobs from one shared queue on a fixed set of threads. Posting adds a job at the back or the
 * front under the lock and wakes one sleeper, which takes the front job and runs it with the lock
 * released. The destructor empties the queue, asks for a stop and joins.
 */
#include "runtime/render/background_work.h"

#include <algorithm>

namespace tw::inline runtime {

BackgroundWork::BackgroundWork(int threads) {
    threads_.reserve(std::max(threads, 1));
    for (int i = 0; i < std::max(threads, 1); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

BackgroundWork::~BackgroundWork() {
    {
        const std::scoped_lock held(lock_);
        jobs_.clear();
    }
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();  // joins
}

void BackgroundWork::post(Job job) {
    {
        const std::scoped_lock held(lock_);
        jobs_.push_back(std::move(job));
    }
    posted_.notify_one();
}

void BackgroundWork::postFirst(Job job) {
    {
        const std::scoped_lock held(lock_);
        jobs_.push_front(std::move(job));
    }
    posted_.notify_one();
}

int BackgroundWork::suitableThreads(int most) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // An unknown core count is 0, which gives 1; 8 cores and a `most` of 4 give 4.
    return std::clamp(cores - 1, 1, most);
}

void BackgroundWork::serve(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock held(lock_);
            // False only once a stop is asked for and the queue is empty.
            if (!posted_.wait(held, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace tw::inline runtime
