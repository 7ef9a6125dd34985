/*
 * Turns an object over with two chained tweens: its scale along one axis shrinks to almost
 * nothing, jumps to the other sign, and then runs on to the final size. Both public calls share
 * this path and differ only in the `Axis` they pass, whose member pointers pick the getter, the
 * setter and the tween option.
 */
#include "attic/motion/flips.h"

namespace tw::attic {
namespace {

struct Axis {
    double (DisplayObject::*scale)() const;
    void (DisplayObject::*setScale)(double);
    std::optional<double> TweenOptions::* target;
    double edgeOn;  ///< the scale at which the object is a line
};

constexpr Axis across{&DisplayObject::xScale, &DisplayObject::setXScale, &TweenOptions::xScale, 0.0001};
constexpr Axis down{&DisplayObject::yScale, &DisplayObject::setYScale, &TweenOptions::yScale, 0.001};

void flip(const Axis& axis, Tweens& tweens, DisplayObject& object, double initScale, Milliseconds time,
          ObjectCallback onComplete) {
    // From scale 1 with `initScale` 1, `across` runs 1 to 0.0001, jumps to -0.0001, and ends at
    // -1.
    const double side = (object.*axis.scale)() < 0 ? -1 : 1;

    TweenOptions unfold{.time = time};
    unfold.*axis.target = -side * initScale;
    if (onComplete) unfold.onComplete = [&object, onComplete = std::move(onComplete)] { onComplete(object); };

    TweenOptions fold{.time = time};
    fold.*axis.target = side * axis.edgeOn;
    // Holding `axis` by reference works because both axes are namespace constants; a temporary
    // would be gone when this runs.
    fold.onComplete = [&axis, &tweens, &object, side, unfold = std::move(unfold)] {
        (object.*axis.setScale)(-side * axis.edgeOn);
        tweens.to(object, unfold);
    };
    tweens.to(object, std::move(fold));
}

}  // namespace

void flipX(Tweens& tweens, DisplayObject& object, double initScale, Milliseconds time, ObjectCallback onComplete) {
    flip(across, tweens, object, initScale, time, std::move(onComplete));
}

void flipY(Tweens& tweens, DisplayObject& object, double initScale, Milliseconds time, ObjectCallback onComplete) {
    flip(down, tweens, object, initScale, time, std::move(onComplete));
}

}  // namespace tw::attic
