#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "runtime/render/side_context.h"
#include "runtime/time/clock.h"

namespace tw::inline runtime {

/// Meets the drawing states of `Painter::rehearse` on contexts and threads of their own, ahead of the game's thread.
/// Mesa compiles the code of each state afresh for every context, in tens of milliseconds, but keeps it on disk; a
/// context that meets the same state later reads it back in well under one. So the game's thread, which must meet
/// every state itself, waits to meet each one until another thread has, and spends its frames on scenes instead.
class RehearsalAside {
public:
    /// Starts the threads at once. Each makes its context and a painter of its own, and takes the next state that no
    /// other has taken, in the painter's order. `states` is the number that a painter meets.
    RehearsalAside(const SideContextMaker& make, int threads, size_t states, const Clock& clock, double pixelsPerUnit);
    /// Stops the threads once each has met the state it is at.
    ~RehearsalAside();
    RehearsalAside(const RehearsalAside&) = delete;
    RehearsalAside& operator=(const RehearsalAside&) = delete;

    /// Whether the game's thread can meet that state now at little cost: another thread has met it, or none can any
    /// more, so that waiting would gain nothing.
    bool isReady(size_t state) const;
    /// How many states the other threads have met.
    size_t metAside() const;

private:
    void serve(const std::stop_token& stop, std::unique_ptr<SideContext> context);

    const Clock& clock_;
    double pixelsPerUnit_;
    std::vector<std::atomic<bool>> met_;
    std::atomic<size_t> next_{0};
    std::atomic<int> working_;
    std::vector<std::jthread> threads_;  ///< last, so that they stop before the rest goes
};

}  // namespace tw::inline runtime
