#pragma once

#include "attic/hud/draining_bar.h"
#include "frame/app.h"

namespace tw::attic {

/// The countdown at the top of the screen, which runs by itself: a bar that empties under a travelling clock face.
class Clock : public Group {
public:
    Clock(Parent parent, App& app, Seconds time);

    void start();
    /// Until the next `start`. The bar stays on the screen.
    void stop() { frames_.disconnect(); }
    /// Paused time does not count.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    /// Called once, when the bar is empty.
    void timesUp(Callback callback) { finished_ = std::move(callback); }

    Seconds timeLimit() const { return timeLimit_; }
    Seconds timePast() const { return timePast_; }
    bool isStoped() const { return isPaused_ || isOver_; }

private:
    void run();

    Engine& engine_;
    Seconds timeLimit_;
    Seconds timePast_{0};
    Handle<DrainingBar> bar_;
    Handle<DisplayObject> face_;
    bool isPaused_ = false;
    bool isOver_ = false;
    Callback finished_;
    Subscription frames_;
};

}  // namespace tw::attic
