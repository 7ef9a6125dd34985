/*
 * Counts down in fixed steps, one for each frame after `start`, and moves the face along with the
 * bar's edge.
 */
#include "attic/hud/clock.h"

#include "frame/settings/assets.h"

namespace tw::attic {

Clock::Clock(Parent parent, App& app, Seconds time) : Group(parent), engine_(app.engine), timeLimit_(time) {
    require(time > 0s, "a clock needs some time to count down");
    setPosition({app.screen.CX, app.screen.T + 100});

    const Size frame = app.images.newImageRect(*this, image("/scene/common/time_bar_frame.png")).size();
    const std::string bar = image("/scene/common/time_bar.png");
    bar_ = add<DrainingBar>({.picture = bar, .pictureSize = app.images.sizeOf(bar), .window = frame});
    face_ = app.images.newImageRect(*this, image("/scene/common/clock.png"));
    face_->setPosition({bar_->edge(), -6});
}

void Clock::start() {
    frames_ = engine_.enterFrame.add(*this, [this] { run(); });
}

void Clock::run() {
    if (isStoped()) return;
    timePast_ += stepTime;
    // Checked before draining, so the bar is seen empty for a frame before the callback comes.
    if (bar_->isEmpty()) {
        isOver_ = true;
        // The callback is taken out of the member before it runs, so it cannot run twice, and
        // nothing of the clock is used after it.
        if (const Callback finished = std::exchange(finished_, {})) finished();
        return;
    }
    bar_->drain(bar_->length() * (stepTime / timeLimit_));
    face_->setX(bar_->edge());
}

}  // namespace tw::attic
