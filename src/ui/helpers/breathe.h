#pragma once

#include "runtime/display/display_object.h"

namespace tw::ui {

/// One step of a pulse that swings the object's scale between 0.9 and 1.1 in 72 steps. All objects share one count
/// of steps, so several that pulse at once each pulse faster.
void createBreatheEffect(DisplayObject& object);

}  // namespace tw::ui
