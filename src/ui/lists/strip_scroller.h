#pragma once

#include "runtime/display/group.h"
#include "runtime/time/tweens.h"
#include "ui/direction.h"

namespace tw::ui {

/// The space before a list's first item and after its last, in content units.
struct ListPadding {
    double before = 0;
    double after = 0;
};

/// The motion of a list's strip behind its window: dragging, fling, bounce and the entrance slide.
class StripScroller {
public:
    StripScroller(Timers& timers, Tweens& tweens, const DisplayObject& window, Direction direction, ListPadding padding)
        : timers_(timers), tweens_(tweens), window_(window), direction_(direction), padding_(padding) {}

    ListPadding& padding() { return padding_; }

    /// Takes the strip's present position as its rest, and measures how far it exceeds the window.
    void resetBounds(Group& strip);

    /// A finger has come down: a fling stops.
    void grab();
    void drag(double step);
    /// The finger has gone: flings on, or bounces back from beyond an end.
    void release();
    double speed() const { return speed_; }

    /// Slides from one end to the other, along `axis`.
    void roll(Direction axis, bool towardsStart, Milliseconds delay, Milliseconds time, Callback onComplete);
    bool isRolling() const { return roll_.isActive(); }

private:
    double startBound(Direction axis) const;
    double endBound(Direction axis) const;
    /// The bound that the strip has passed, when `padding` counts as part of it.
    std::optional<double> passedBound(ListPadding padding) const;
    void fling();
    void bounce();

    Timers& timers_;
    Tweens& tweens_;
    const DisplayObject& window_;
    Direction direction_;
    ListPadding padding_;
    Handle<Group> strip_;
    Vec2 initPos_;
    Size overflow_;
    double speed_ = 0;  ///< content units a tick
    Timer slideAuto_;
    Tween bounce_;
    Tween roll_;
};

}  // namespace tw::ui
