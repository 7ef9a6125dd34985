#include "runtime/render/rehearsal_aside.h"

#include <algorithm>
#include <system_error>

#include "runtime/render/painter.h"

namespace tw::inline runtime {

RehearsalAside::RehearsalAside(const SideContextMaker& make, int threads, size_t states, const Clock& clock,
                               double pixelsPerUnit)
    : clock_(clock), pixelsPerUnit_(pixelsPerUnit), met_(states), working_(std::max(threads, 0)) {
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

bool RehearsalAside::isReady(size_t state) const {
    return met_.at(state).load(std::memory_order_acquire) || working_.load(std::memory_order_acquire) == 0;
}

size_t RehearsalAside::metAside() const {
    return std::ranges::count_if(met_, [](const std::atomic<bool>& met) { return met.load(); });
}

void RehearsalAside::serve(const std::stop_token& stop, std::unique_ptr<SideContext> context) {
    try {
        if (context && context->makeCurrent()) {
            Painter painter(clock_, pixelsPerUnit_);
            if (painter.rehearsalCount() == met_.size()) {
                for (size_t state = next_++; state < met_.size() && !stop.stop_requested(); state = next_++) {
                    painter.rehearseOne(state, context->size());
                    met_[state].store(true, std::memory_order_release);
                }
            }
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): the game's thread meets what is left itself
    }
    context.reset();  // on the thread that used it
    working_.fetch_sub(1, std::memory_order_release);
}

}  // namespace tw::inline runtime
