#pragma once

#include "attic/hud/draining_bar.h"
#include "frame/app.h"
#include "runtime/display/sprite.h"

namespace tw::attic {

/// The sprites that a time line needs of the game that shows it.
class FuseSprites {
public:
    virtual ~FuseSprites() = default;

    /// One that loops.
    virtual Sprite& createSpark(Group& parent) const = 0;
    /// The explosion, which plays once.
    virtual Sprite& createBomb(Group& parent) const = 0;
};

/// A fuse that burns down to a bomb, as its owner clocks it. Times are in frames of 1/60 s.
class TimeLine : public Group {
public:
    TimeLine(Parent parent, App& app, const FuseSprites& sprites, Seconds time);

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

}  // namespace tw::attic
