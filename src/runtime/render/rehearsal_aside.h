#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "runtime/render/side_context.h"
#include "runtime/time/clock.h"

namespace tw::inline runtime {

/// Meets the drawing states of `Painter::rehearse` on contexts and threads of their own, ahead of the game's thread.
/// Mesa compiles the code of each state afresh for every context, in tens of milliseconds, but keeps it on disk; a
/// context that meets the same state later reads it back in well under one. So the game's thread, which must meet
/// every state itself, waits to meet each one until another thread has, and its code has reached the disk.
///
/// Mesa 22's software renderer finds that code by a key made from its own form of the program, which it changes in
/// place the first time that it compiles code for the program, but not when it finds the code on disk. So each
/// state is met with programs linked afresh for it, and filed under the key of a program that has compiled nothing:
/// the key that the game's thread asks for as long as it only finds code, on this start and on the next (see
/// `Painter::rehearse` for when it has to compile).
class RehearsalAside {
public:
    /// Starts the threads at once. Each makes its context and a painter of its own, and takes the next state that no
    /// other has taken, in the painter's order. `states` is the number that a painter meets. Without `writers`, a
    /// state counts as on disk once it has been met.
    RehearsalAside(const SideContextMaker& make, int threads, size_t states, const Clock& clock, double pixelsPerUnit,
                   std::shared_ptr<ShaderCacheWriters> writers = nullptr);
    /// Stops the threads once each has met the state it is at.
    ~RehearsalAside();
    RehearsalAside(const RehearsalAside&) = delete;
    RehearsalAside& operator=(const RehearsalAside&) = delete;

    /// On the game's thread, before it asks what is ready: notes which states have reached the disk, and hurries
    /// the driver's writers.
    void update();
    /// Whether the game's thread can meet that state now at little cost: another thread has met it and its code has
    /// reached the disk, or no other thread can meet it any more, so that waiting would gain nothing.
    bool isReady(size_t state) const;
    /// How many states the other threads have met.
    size_t metAside() const;
    /// Whether the threads have ended, each state met or none left to them.
    bool isDone() const { return working_.load(std::memory_order_acquire) == 0; }

private:
    void serve(const std::stop_token& stop, std::unique_ptr<SideContext> context);

    const Clock& clock_;
    double pixelsPerUnit_;
    std::shared_ptr<ShaderCacheWriters> writers_;
    /// Of each state, when it was first met among all: 1 for the first, 0 while it has not been.
    std::vector<std::atomic<size_t>> metAs_;
    std::atomic<size_t> metCount_{0};
    size_t written_ = 0;  ///< the states met as one of the first this many have reached the disk
    std::optional<std::chrono::steady_clock::time_point> doneAt_;  ///< when `update` first found the threads done
    std::atomic<size_t> next_{0};
    std::atomic<int> working_;
    std::vector<std::jthread> threads_;  ///< last, so that they stop before the rest goes
};

}  // namespace tw::inline runtime
