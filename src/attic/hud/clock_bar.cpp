/*
 * Drains the bar in proportion to the frames that its owner passes in, and keeps the face on the
 * edge.
 */
#include "attic/hud/clock_bar.h"

#include "frame/settings/assets.h"

namespace tw::attic {

ClockBar::ClockBar(Parent parent, Seconds timeLimit) : Group(parent), timeLimit_(timeLimit / stepTime) {
    require(timeLimit > 0s, "a clock bar needs some time to count down");
    constexpr Size barSize{778, 41};
    add<ImageRect>(image("/ui/fish/time_bar_frame.png"), Size{775, 37});
    bar_ = add<DrainingBar>({.picture = image("/ui/fish/time_bar.png"), .pictureSize = barSize, .window = barSize});
    dot_ = add<ImageRect>(image("/ui/fish/clock.png"), Size{74, 85});
    dot_->setPosition({bar_->edge(), -8});
}

void ClockBar::run(double delta) {
    if (isStoped_) return;
    timePast_ += delta;
    isStoped_ = bar_->isEmpty();
    // A limit of 2 s is 120 frames, so a `delta` of 1 drains 778 / 120, about 6.5. `drain` stops
    // any overshoot.
    bar_->drain(bar_->length() * delta / timeLimit_);
    dot_->setX(bar_->edge());
}

}  // namespace tw::attic
