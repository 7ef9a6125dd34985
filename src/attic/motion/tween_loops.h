#pragma once

#include "attic/motion/flips.h"
#include "runtime/time/timers.h"

// A loop belongs to no registry: only cancelling the object's tweens, or removing it, stops one.

namespace tw::attic {

struct BackAndForth {
    Milliseconds time;  ///< of each leg
    double first = 0;
    double second = 0;
    int count = forever;        ///< with 0, or below `forever`, nothing moves and nothing is reported
    ObjectCallback onComplete;  ///< after the last leg to `second`
};

void animationUpAndDown(Tweens& tweens, DisplayObject& object, BackAndForth loop);
void animationLeftAndRight(Tweens& tweens, DisplayObject& object, BackAndForth loop);

/// For ever: runs to `target`, and jumps to `restart`.
void animationRepeatTo(Tweens& tweens, DisplayObject& object, Milliseconds time, Vec2 target, Vec2 restart);

/// A tween whose `x` and `y` say where on the screen the middle of what the object shows is to arrive, at the scale
/// that the tween ends with.
Tween groupTransitionTo(Tweens& tweens, DisplayObject& object, TweenOptions params);

}  // namespace tw::attic
