#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "runtime/render/side_context.h"
#include "runtime/time/clock.h"

namespace tw::inline runtime {

class Painter;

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
    /// How long its end waits for the threads, each to finish the state it is at. One that is not done by then is
    /// stuck, most likely in the driver, and is left behind with what it uses; see `ThreadsLeftBehind`.
    static constexpr std::chrono::milliseconds longestStop{500};

    /// Starts the threads at once. Each makes its context and a painter of its own, and takes the next state that no
    /// other has taken, in the painter's order. `states` is the number that a painter meets. Without `writers`, a
    /// state counts as on disk once it has been met.
    RehearsalAside(const SideContextMaker& make, int threads, size_t states, const Clock& clock, double pixelsPerUnit,
                   std::shared_ptr<ShaderCacheWriters> writers = nullptr);
    /// Stops the threads once each has met the state it is at, waiting `longestStop` at most.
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
    bool isDone() const { return shared_->working.load(std::memory_order_acquire) == 0; }

private:
    /// What the threads use, which lives as long as the last of them, should one be left behind.
    struct Shared {
        Shared(size_t states, const Clock& clock, double pixelsPerUnit, int threads)
            : clock(clock), pixelsPerUnit(pixelsPerUnit), metAs(states), working(threads), unready(threads) {}

        /// The game's, as it was at the start: the threads never read the game's own while it moves on.
        const Clock clock;
        const double pixelsPerUnit;
        /// Of each state, when it was first met among all: 1 for the first, 0 while it has not been.
        std::vector<std::atomic<size_t>> metAs;
        std::atomic<size_t> metCount{0};
        std::atomic<size_t> next{0};
        std::atomic<int> working;
        std::mutex ending;
        std::condition_variable ended;

        /// Held by a thread while it makes its context and hands the driver its pictures, which has the driver look
        /// through the drawings of the others (see `sideContextsLikeCurrent`): so they set up one at a time, and
        /// none draws until all have.
        std::mutex settingUp;
        int unready;  ///< of the threads, those not yet set up or given up; under `settingUp`
        std::condition_variable_any allSetUp;
    };

    static void serve(const std::stop_token& stop, Shared& shared, std::unique_ptr<SideContext> context);
    /// A painter on the thread's context, with the pictures of the rehearsal. Null where the thread cannot draw.
    static std::unique_ptr<Painter> setUp(Shared& shared, SideContext* context);
    /// Whether every thread is set up, false once the thread is asked to stop first.
    static bool waitForTheOthers(const std::stop_token& stop, Shared& shared);
    static void markSetUp(Shared& shared, int threads = 1);
    static void endWork(Shared& shared);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<ShaderCacheWriters> writers_;
    size_t written_ = 0;  ///< the states met as one of the first this many have reached the disk
    std::optional<std::chrono::steady_clock::time_point> doneAt_;  ///< when `update` first found the threads done
    std::vector<std::jthread> threads_;  ///< last, so that they are joined before the rest goes
};

}  // namespace tw::inline runtime
