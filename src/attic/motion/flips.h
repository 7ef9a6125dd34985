#pragma once

#include "runtime/display/display_object.h"
#include "runtime/time/tweens.h"

namespace tw::attic {

using ObjectCallback = std::function<void(DisplayObject&)>;

// Each turns the object over like a card, and leaves it mirrored at the size `initScale`. `time` is that of each half.

/// Left to right.
void flipX(Tweens& tweens, DisplayObject& object, double initScale, Milliseconds time, ObjectCallback onComplete = {});
/// Top to bottom.
void flipY(Tweens& tweens, DisplayObject& object, double initScale, Milliseconds time, ObjectCallback onComplete = {});

}  // namespace tw::attic
