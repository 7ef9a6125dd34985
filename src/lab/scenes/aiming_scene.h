#pragma once

#include "lab/scenes/base_scene.h"
#include "roles/spine_object.h"

namespace tw::lab {

/// A figure aims its arm at the finger, and shoots when that lifts. The aim goes into the bone's setup pose, so the
/// animations play around it.
class AimingScene : public BaseScene {
public:
    using BaseScene::BaseScene;

    Bone& arm() const { return *role_->findBone("rear_upper_arm"); }

private:
    void onCreate() override;
    void touch(const TouchEvent& event);
    void lowerArm();

    Handle<roles::SpineObject> role_;
    double restAngle_ = 0;
    Tween lowering_;
    bool isAiming_ = false;
};

}  // namespace tw::lab
