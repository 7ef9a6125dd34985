#pragma once

#include <optional>

#include "frame/app.h"
#include "frame/display/camera.h"

namespace tw::attic {

/// The bounds of a camera's focus. A side without one is free.
struct MoveScope {
    std::optional<double> left;
    std::optional<double> right;
    std::optional<double> up;
    std::optional<double> down;
};

/// Lets a finger pan the camera: its focus becomes an unseen sheet as large as `mainGroup`, and beside it, that moves
/// against the finger so that the world follows the finger. The sheet goes with the camera's `removeSelf`.
void draggable(App& app, Camera& camera, Group& mainGroup, const MoveScope& moveScope, Vec2 initPosition);

}  // namespace tw::attic
