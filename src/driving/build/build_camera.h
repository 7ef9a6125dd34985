#pragma once

#include "driving/driving_context.h"
#include "frame/display/camera.h"

namespace tw::driving {

/// Follows on both axes, and speeds up as it glides to a new focus.
class BuildCamera : public Camera, public RunCamera {
public:
    using Camera::Camera;

    bool faceTo(DisplayObject& object, double speedRatio, Callback onComplete = {}) override;

    // A lock outlives the run that set it.
    void lockX(bool locked) override { lock(lockedX_, &CameraLayer::lockX, locked); }
    void lockY(bool locked) override { lock(lockedY_, &CameraLayer::lockY, locked); }

private:
    Vec2 calculateOffset() const override { return position() - focusObject()->localToContent(); }
    void lock(bool& state, bool CameraLayer::* axis, bool locked);

    bool lockedX_ = false;
    bool lockedY_ = false;
};

}  // namespace tw::driving
