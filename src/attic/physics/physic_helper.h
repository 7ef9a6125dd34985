#pragma once

#include "frame/app.h"

namespace tw::attic {

/// Whether the object's body surrounds a point of the screen on all four sides. So a point in a closed hole is on
/// the body, and one in an open notch is not.
bool isOnBody(const App& app, Vec2 point, const DisplayObject& object);

}  // namespace tw::attic
