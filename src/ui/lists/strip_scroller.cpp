/*
 * Moves a strip by the finger's steps, then lets it fling on or eases it back to a bound. `drag`
 * turns each step into `speed_`, `release` reads that to choose between fling and bounce, and a
 * completed fling ends by trying a bounce. The bounds rest on the position and overflow taken by
 * `resetBounds`, which has to run first: until then `drag` and `release` do nothing and `roll`
 * fails its check.
 */
#include "ui/lists/strip_scroller.h"

namespace tw::ui {
namespace {

constexpr double speedPerStep = 0.8;
constexpr double minSpeed = 10;
constexpr double maxSpeed = 180;
constexpr double dragBeyondEnd = 0.4;
constexpr double flingBeyondEnd = 0.05;
constexpr double flingDecay = 0.03;  // of the starting speed, each tick
constexpr Milliseconds flingTick = 10ms;
constexpr Milliseconds bounceTime = 200ms;

TweenOptions easeTo(Direction axis, double place, Milliseconds time) {
    TweenOptions options{.time = time, .easing = Easing::OutQuad};
    coordinate(options, axis) = place;
    return options;
}

}  // namespace

void StripScroller::resetBounds(Group& strip) {
    strip_ = strip;
    initPos_ = strip.position();
    // A window of 400 and a strip of 1000 give 600. With the rest at 0 and padding of 150 and 100,
    // the bounds are then 150 and -700.
    overflow_ = {std::max(0.0, strip.contentWidth() - window_.contentWidth()),
                 std::max(0.0, strip.contentHeight() - window_.contentHeight())};
}

void StripScroller::grab() {
    speed_ = 0;
    slideAuto_.cancel();
}

void StripScroller::drag(double step) {
    if (!strip_) return;
    // Steps of 5, 50 and 300 give speeds of 10, 40 and 180. Zero is kept apart because the clamp
    // would raise it to 10 and make a resting finger fling.
    speed_ = step == 0 ? 0 : std::copysign(std::clamp(speedPerStep * std::abs(step), minSpeed, maxSpeed), step);
    // Resistance ignores the padding: past the bare edge a step of 50 moves the strip by 20,
    // though `release` bounces only from beyond the padding.
    strip_->translate(stride(direction_, passedBound({}) ? step * dragBeyondEnd : step));
}

void StripScroller::release() {
    if (!strip_) return;
    if (passedBound(padding_)) {
        bounce();
    } else if (speed_ != 0) {
        fling();
    }
}

void StripScroller::fling() {
    auto tick = [this, start = speed_, share = 1.0]() mutable {
        strip_->translate(stride(direction_, start * share * (passedBound(padding_) ? flingBeyondEnd : 1)));
        share -= flingDecay;
        if (share <= 0) bounce();
    };
    // This makes 34 ticks: the share is 0.01 after the 33rd and -0.02 after the 34th, so only the
    // last one calls `bounce`. Inside the bounds a speed of 10 carries the strip about 172 units.
    const int ticks = static_cast<int>(std::ceil(1 / flingDecay));
    slideAuto_ = timers_.every(flingTick, strip_->whileAlive(tick), ticks);
}

void StripScroller::bounce() {
    const auto bound = passedBound(padding_);
    if (!bound) return;
    bounce_.cancel();
    bounce_ = tweens_.to(*strip_, easeTo(direction_, *bound, bounceTime));
}

void StripScroller::roll(Direction axis, bool towardsStart, Milliseconds delay, Milliseconds time,
                         Callback onComplete) {
    require(strip_, "a list cannot roll before it is rendered");
    grab();
    bounce_.cancel();
    roll_.cancel();

    const double from = towardsStart ? endBound(axis) : startBound(axis);
    // The strip jumps to its starting end now and waits out the delay there.
    strip_->translate(stride(axis, from - along(axis, strip_->position())));
    TweenOptions slide = easeTo(axis, towardsStart ? startBound(axis) : endBound(axis), time);
    slide.delay = delay;
    slide.onComplete = std::move(onComplete);
    roll_ = tweens_.to(*strip_, std::move(slide));
}

double StripScroller::startBound(Direction axis) const {
    return along(axis, initPos_) + padding_.before;
}

double StripScroller::endBound(Direction axis) const {
    return along(axis, initPos_) - along(axis, overflow_) - padding_.after;
}

std::optional<double> StripScroller::passedBound(ListPadding padding) const {
    constexpr double slack = 1e-6;  // a strip that rests on a bound has not passed it
    const Bounds strip = strip_->contentBounds();
    const Bounds window = window_.contentBounds();
    if (leadingEdge(direction_, strip) - padding.before > leadingEdge(direction_, window) + slack) {
        return startBound(direction_);
    }
    if (trailingEdge(direction_, strip) + padding.after < trailingEdge(direction_, window) - slack) {
        return endBound(direction_);
    }
    return std::nullopt;
}

}  // namespace tw::ui
