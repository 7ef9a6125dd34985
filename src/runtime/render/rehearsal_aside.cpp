#include "runtime/render/rehearsal_aside.h"

#include <algorithm>
#include <system_error>

#include "runtime/render/painter.h"

namespace tw::inline runtime {
namespace {

/// Once the threads have ended, writers that never seem to rest are waited for this long.
constexpr std::chrono::seconds longestWrite{2};

}  // namespace

RehearsalAside::RehearsalAside(const SideContextMaker& make, int threads, size_t states, const Clock& clock,
                               double pixelsPerUnit, std::shared_ptr<ShaderCacheWriters> writers)
    : clock_(clock),
      pixelsPerUnit_(pixelsPerUnit),
      writers_(std::move(writers)),
      metAs_(states),
      working_(std::max(threads, 0)) {
    // Counted before any starts, since one that cannot draw ends at once.
    threads_.reserve(std::max(threads, 0));
    for (int i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back(
                [this, context = make()](const std::stop_token& stop) mutable { serve(stop, std::move(context)); });
        } catch (const std::system_error&) {  // no more threads: those that run do the work
            working_.fetch_sub(threads - i, std::memory_order_release);
            break;
        }
    }
}

RehearsalAside::~RehearsalAside() {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();  // joins
}

void RehearsalAside::update() {
    // Read first: the code of every state counted here was handed to the writers before.
    const size_t met = metCount_.load(std::memory_order_acquire);
    if (!writers_) {
        written_ = met;
        return;
    }
    writers_->hurry();
    const auto now = std::chrono::steady_clock::now();
    if (isDone() && !doneAt_) doneAt_ = now;
    if (writers_->areIdle() || (doneAt_ && now - *doneAt_ > longestWrite)) written_ = met;
}

bool RehearsalAside::isReady(size_t state) const {
    const size_t metAs = metAs_.at(state).load(std::memory_order_acquire);
    return metAs != 0 ? metAs <= written_ : isDone();
}

size_t RehearsalAside::metAside() const {
    return std::ranges::count_if(metAs_, [](const std::atomic<size_t>& metAs) { return metAs.load() != 0; });
}

void RehearsalAside::serve(const std::stop_token& stop, std::unique_ptr<SideContext> context) {
    try {
        if (context && context->makeCurrent()) {
            Painter painter(clock_, pixelsPerUnit_);
            const size_t states = metAs_.size();
            if (painter.rehearsalCount() == states) {
                for (size_t state = next_++; state < states && !stop.stop_requested(); state = next_++) {
                    painter.rehearseAfresh(state, context->size());
                    metAs_[state].store(metCount_.fetch_add(1, std::memory_order_acq_rel) + 1,
                                        std::memory_order_release);
                }
            }
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): the game's thread meets what is left itself
    }
    context.reset();  // on the thread that used it
    working_.fetch_sub(1, std::memory_order_release);
}

}  // namespace tw::inline runtime
