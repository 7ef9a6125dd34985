#pragma once

#include "attic/hud/draining_bar.h"
#include "frame/app.h"
#include "runtime/display/sprite.h"

namespace tw::attic {

/// A fuse that burns down to a bomb, as its owner clocks it. Times are in frames of 1/60 s.
class TimeLine : public Group {
public:
    TimeLine(Parent parent, App& app, Seconds time);

    /// Lights the spark, the first time.
    void start();
    /// Starts it too.
    void clock(double delta);

    double timeLimit() const { return timeLimit_; }
    double timePast() const { return timePast_; }
    bool isStarted() const { return phase_ != Phase::Unlit; }
    /// Once the explosion is over.
    bool isStoped() const { return phase_ == Phase::Over; }

private:
    enum class Phase { Unlit, Burning, Exploding, Over };

    void explode();

    Engine& engine_;
    double timeLimit_;
    double timePast_ = 0;
    Phase phase_ = Phase::Unlit;
    Handle<DrainingBar> fuse_;
    Handle<Sprite> spark_;
    Handle<DisplayObject> bomb_;
    Handle<Sprite> explosion_;
    Connection watchingExplosion_;
};

/// A fuse that burns down over `time`, centred on the parent's origin.
inline TimeLine& createTimeLine(Group& parent, App& app, Seconds time) {
    return parent.add<TimeLine>(app, time);
}

}  // namespace tw::attic
