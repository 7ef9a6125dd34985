#include "driving/build/drive_touch.h"

#include "car/physics/vehicle.h"
#include "frame/app.h"

namespace tw::driving {

DriveTouch::DriveTouch(DrivingContext& ctx) : ctx_(ctx) {
    Input& input = ctx.app.engine.input;
    input.touch.add(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) press(event.position);
        if (event.isOver()) release();
        return false;
    });
    // The last finger may lift over a button or a popup, which keeps that to itself.
    input.afterTouch.add(*this, [this](const TouchEvent& event) {
        if (event.isOver() && ctx_.app.touchRecord.getTargetTouchCount(nullptr) == 0) release();
    });
}

void DriveTouch::press(Vec2 position) const {
    ctx_.car->setPower(true);
    ctx_.car->setDriveDir(position.x < ctx_.car->getBody().localToContent().x ? -1 : 1);
}

void DriveTouch::release() const {
    ctx_.car->setPower(false);
    ctx_.sndMgr->carMoveStop();
}

}  // namespace tw::driving
