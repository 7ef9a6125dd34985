#include "runtime/render/rehearsal_aside.h"

#include <algorithm>
#include <system_error>

#include "runtime/base/threads_left_behind.h"
#include "runtime/render/painter.h"

namespace tw::inline runtime {
namespace {

/// Once the threads have ended, writers that never seem to rest are waited for this long.
constexpr std::chrono::seconds longestWrite{2};

}  // namespace

RehearsalAside::RehearsalAside(const SideContextMaker& make, int threads, size_t states, const Clock& clock,
                               double pixelsPerUnit, std::shared_ptr<ShaderCacheWriters> writers)
    : shared_(std::make_shared<Shared>(states, clock, pixelsPerUnit, std::max(threads, 0))),
      writers_(std::move(writers)) {
    // Counted before any starts, since one that cannot draw ends at once.
    threads_.reserve(std::max(threads, 0));
    for (int i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back([shared = shared_, context = make()](const std::stop_token& stop) mutable {
                serve(stop, *shared, std::move(context));
            });
        } catch (const std::system_error&) {  // no more threads: those that run do the work
            markSetUp(*shared_, threads - i);
            for (int left = i; left < threads; ++left) endWork(*shared_);
            break;
        }
    }
}

RehearsalAside::~RehearsalAside() {
    for (std::jthread& thread : threads_) thread.request_stop();
    std::unique_lock held(shared_->ending);
    const bool ended = shared_->ended.wait_for(held, longestStop, [&] { return isDone(); });
    held.unlock();
    if (ended) return;  // and the threads, at their ends, are joined
    for (std::jthread& thread : threads_) {
        thread.detach();
        ThreadsLeftBehind::note();
    }
}

void RehearsalAside::update() {
    // Read first: the code of every state counted here was handed to the writers before.
    const size_t met = shared_->metCount.load(std::memory_order_acquire);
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
    const size_t metAs = shared_->metAs.at(state).load(std::memory_order_acquire);
    return metAs != 0 ? metAs <= written_ : isDone();
}

size_t RehearsalAside::metAside() const {
    return std::ranges::count_if(shared_->metAs, [](const std::atomic<size_t>& metAs) { return metAs.load() != 0; });
}

void RehearsalAside::serve(const std::stop_token& stop, Shared& shared, std::unique_ptr<SideContext> context) {
    try {
        if (const std::unique_ptr<Painter> painter = setUp(shared, context.get());
            painter && waitForTheOthers(stop, shared)) {
            // Drawing hands the driver nothing but vertices, which it takes with no look at the others' drawings.
            const size_t states = shared.metAs.size();
            for (size_t state = shared.next++; state < states && !stop.stop_requested(); state = shared.next++) {
                painter->rehearseAfresh(state, context->size());
                shared.metAs[state].store(shared.metCount.fetch_add(1, std::memory_order_acq_rel) + 1,
                                          std::memory_order_release);
            }
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): the game's thread meets what is left itself
    }
    context.reset();  // on the thread that used it
    endWork(shared);
}

std::unique_ptr<Painter> RehearsalAside::setUp(Shared& shared, SideContext* context) {
    std::unique_ptr<Painter> painter;
    try {
        const std::scoped_lock held(shared.settingUp);
        if (context && context->makeCurrent()) {
            painter = std::make_unique<Painter>(shared.clock, shared.pixelsPerUnit);
            if (painter->rehearsalCount() != shared.metAs.size()) painter.reset();
        }
    } catch (...) {
        painter.reset();
    }
    markSetUp(shared);  // however it went, or the others wait for ever
    return painter;
}

bool RehearsalAside::waitForTheOthers(const std::stop_token& stop, Shared& shared) {
    std::unique_lock held(shared.settingUp);
    return shared.allSetUp.wait(held, stop, [&] { return shared.unready <= 0; });
}

void RehearsalAside::markSetUp(Shared& shared, int threads) {
    {
        const std::scoped_lock held(shared.settingUp);
        shared.unready -= threads;
    }
    shared.allSetUp.notify_all();
}

void RehearsalAside::endWork(Shared& shared) {
    {
        const std::scoped_lock held(shared.ending);
        shared.working.fetch_sub(1, std::memory_order_release);
    }
    shared.ended.notify_all();
}

}  // namespace tw::inline runtime
