/*
 * Glides the camera to an object until it is within 4 units on both axes, and locks either axis on
 * all layers at once.
 */
#include "driving/build/build_camera.h"

namespace tw::driving {

namespace {

constexpr double arrivalRange = 4;  ///< content units
constexpr double glideAcceleration = 1.05;
constexpr double unlockSpeedRatio = 0.01;

bool hasArrived(Vec2 offset) {
    return std::abs(offset.x) < arrivalRange && std::abs(offset.y) < arrivalRange;
}

}  // namespace

bool BuildCamera::faceTo(DisplayObject& object, double speedRatio, Callback onComplete) {
    return glideTo(object, {speedRatio, glideAcceleration, hasArrived, std::move(onComplete)});
}

void BuildCamera::lock(bool& state, bool CameraLayer::* axis, bool locked) {
    // Only a change from locked to free counts. The camera then glides slowly back to its focus,
    // which may have moved on meanwhile.
    const bool freed = std::exchange(state, locked) && !locked;
    if (freed && focusObject()) faceTo(*focusObject(), unlockSpeedRatio);
    for (auto& [name, layer] : layers()) layer.*axis = locked;
}

}  // namespace tw::driving
