/*
 * Lets a finger aim a figure's arm. Touches on the full-screen background turn the bone's setup
 * rotation while idle loops on track 0; lifting plays the shot on track 1, and only then does the
 * arm sink back.
 */
#include "lab/scenes/aiming_scene.h"

#include "frame/display/world.h"
#include "frame/math/points.h"
#include "roles/spine_loader.h"

namespace tw::lab {

void AimingScene::onCreate() {
    app.touchRecord.addFunctionListener(addPlainBackground(*this), [this](const TouchEvent& event) {
        touch(event);
        return true;
    });

    const auto spine = roles::SpineLoader::createCustomSpine(app, view(), "firefighter", "app/ui/test/test_spine/");
    spine.creator->start();
    role_ = spine.role;
    role_->translate(app.screen.center() - getWorldPos(*role_));
    // Must be read before the first touch, which overwrites the rotation.
    restAngle_ = arm().setup.rotation;
    role_->setAnimationMixed(std::array<std::string, 2>{"idle", "shoot"});
    role_->setAnimationByName(0, "idle", true);
    addReturnButton(*this);
}

void AimingScene::touch(const TouchEvent& event) {
    // An arm still sinking would fight the new aim.
    lowering_.cancel();
    isAiming_ = !event.isOver();
    if (isAiming_) {
        // Subtracted, so the bone turns against the screen angle: a rest of 90 and a finger at 30
        // give 60.
        arm().setup.rotation = restAngle_ - angleOf(app.screen.center(), event.position);
    } else if (event.phase == TouchPhase::Ended) {
        role_->setAnimationByName(1, "shoot", false, [this] { lowerArm(); });
    } else {
        lowerArm();
    }
}

void AimingScene::lowerArm() {
    // The shot may end when a new touch is already aiming, and that aim goes first.
    if (isAiming_) return;
    const auto turn = [&bone = arm(), from = arm().setup.rotation, to = restAngle_](double progress) {
        bone.setup.rotation = std::lerp(from, to, progress);
    };
    lowering_ = transMgr.run(*role_, {.time = 200ms, .onProgress = turn});
}

}  // namespace tw::lab
