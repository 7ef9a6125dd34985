/*
 * Animates values over time by adding stepTime on each step. The factory methods put a State in a
 * list that owns it and answer a Tween that refers to it weakly. A step advances the states that
 * are active and not paused, writes the eased values through a table of getters and setters, and
 * then drops those that have ended or lost their owner. Cancelling only sets a flag, so a callback
 * may do it in the middle of a step.
 */
#include "runtime/time/tweens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/time/clock.h"

namespace tw::inline runtime {
namespace {

/// One value of a display object that a tween can animate.
struct Channel {
    std::optional<double> TweenOptions::* goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// The plain `scale` has no entry, as spreadScale has turned it into the two axes before the table
// is used. Tracks point into this table.
constexpr std::array channels{
    Channel{&TweenOptions::x, &DisplayObject::x, &DisplayObject::setX},
    Channel{&TweenOptions::y, &DisplayObject::y, &DisplayObject::setY},
    Channel{&TweenOptions::xScale, &DisplayObject::xScale, &DisplayObject::setXScale},
    Channel{&TweenOptions::yScale, &DisplayObject::yScale, &DisplayObject::setYScale},
    Channel{&TweenOptions::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    Channel{&TweenOptions::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

// An axis given by itself wins: scale 2 with xScale 3 gives 3 and 2.
void spreadScale(TweenOptions& options) {
    if (!options.xScale) options.xScale = options.scale;
    if (!options.yScale) options.yScale = options.scale;
}

}  // namespace

struct Tween::State {
    struct Track {
        const Channel* channel;
        double from;
        double to;
    };

    Handle<const Tracked> owner;
    DisplayObject* object;  ///< the owner, when that is a display object
    TweenOptions options;
    std::vector<Track> tracks;
    Milliseconds elapsed{0};
    bool started = false;
    bool paused = false;
    bool ended = false;

    bool isActive() const { return !ended && owner; }

    // onStart runs before the values are read, so what it sets is where the tween starts from. If
    // it cancels the tween or removes the object, nothing is read.
    void begin() {
        started = true;
        if (options.onStart) options.onStart();
        if (!object || !isActive()) return;
        for (const Channel& channel : channels) {
            if (const auto goal = options.*channel.goal) {
                const double from = (object->*channel.get)();
                // With delta, x at 100 and a goal of 50 make a track from 100 to 150, otherwise
                // one from 100 to 50.
                tracks.push_back({&channel, from, options.delta ? from + *goal : *goal});
            }
        }
    }

    void show(double fraction) const {
        const double progress = ease(options.easing, fraction);
        for (const Track& track : tracks) (object->*track.channel->set)(std::lerp(track.from, track.to, progress));
        if (options.onProgress) options.onProgress(progress);
    }

    void step() {
        elapsed += stepTime;
        const Milliseconds running = elapsed - options.delay;
        // The tolerance absorbs rounding in the summed steps, which could otherwise start the
        // tween a step late.
        if (running < -Clock::tolerance) return;
        if (!started) begin();
        if (!isActive()) return;

        const bool endless = options.iterations < 1;
        // A time of 0 is done at once, even when endless, which also keeps the division below from
        // meeting a zero.
        const bool done =
            options.time <= 0ms || (!endless && running + Clock::tolerance >= options.time * options.iterations);
        // The remainder is the place in the current iteration: 750 ms at a time of 500 gives 0.5.
        // At the end it would be 0 and show the start again, hence the fixed 1. The maximum
        // catches a running time just below 0, which the tolerance lets through.
        show(done ? 1 : std::fmod(std::max(running / options.time, 0.0), 1));
        if (!done || !isActive()) return;
        // Set before the callback, so that an exception from it cannot make the tween complete
        // twice.
        ended = true;
        if (options.onComplete) options.onComplete();
    }
};

bool Tween::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

bool Tween::animates(const Tracked& object) const {
    const auto state = state_.lock();
    return state && state->owner.get() == &object;
}

void Tween::cancel() const {
    if (const auto state = state_.lock()) state->ended = true;
}

void Tween::pause() const {
    if (const auto state = state_.lock()) state->paused = true;
}

void Tween::resume() const {
    if (const auto state = state_.lock()) state->paused = false;
}

Tween Tweens::to(DisplayObject& object, TweenOptions options) {
    spreadScale(options);
    return start(object, &object, std::move(options));
}

Tween Tweens::from(DisplayObject& object, TweenOptions options) {
    spreadScale(options);
    for (const Channel& channel : channels) {
        auto& goal = options.*channel.goal;
        if (!goal) continue;
        const double current = (object.*channel.get)();
        (object.*channel.set)(options.delta ? current + *goal : *goal);
        // The object's old value becomes the goal, while the start is read in begin, after the
        // delay.
        goal = current;
    }
    // The goals are absolute by now. With x at 100 and a delta of 20 the tween goes from 120 to
    // 100; with the flag left on it would go to 220.
    options.delta = false;
    return start(object, &object, std::move(options));
}

Tween Tweens::run(const Tracked& owner, TweenOptions options) {
    return start(owner, nullptr, std::move(options));
}

Tween Tweens::start(const Tracked& owner, DisplayObject* object, TweenOptions options) {
    Tween tween;
    tween.state_ = tweens_.emplace_back(new Tween::State{owner, object, std::move(options)});
    return tween;
}

void Tweens::cancel(const Tracked& object) {
    // The |= keeps the flag of tweens that have ended already and belong to another object.
    for (const auto& tween : tweens_) tween->ended |= tween->owner.get() == &object;
}

void Tweens::cancelAll() {
    for (const auto& tween : tweens_) tween->ended = true;
}

void Tweens::step(const ErrorBarrier& barrier) {
    // By index, as callbacks append: those tweens wait for the next step.
    // NOLINTNEXTLINE(modernize-loop-convert): a range-for would not survive the appending
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // This refers to the State and not to the list's element, so it survives a reallocation by
        // an append.
        Tween::State& tween = *tweens_[i];
        if (tween.isActive() && !tween.paused) barrier.run([&] { tween.step(); });
    }

    // Freeing a callback runs destructors, which may cancel tweens: the list is whole again first.
    std::vector<std::shared_ptr<Tween::State>> ended;
    std::ranges::copy_if(tweens_, std::back_inserter(ended), [](const auto& tween) { return !tween->isActive(); });
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isActive(); });
}

size_t Tweens::activeCount() const {
    return std::ranges::count_if(tweens_, [](const auto& tween) { return tween->isActive(); });
}

}  // namespace tw::inline runtime
