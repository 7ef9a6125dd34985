/*
 * Keeps a two-faced button, the car's lights and their sirens in step. Presses and resets both end
 * in setOpen, which passes one state to the equipment and to the sound manager.
 */
#include "driving/build/alarm_switch.h"

#include "frame/settings/assets.h"
#include "ui/buttons/widget.h"

namespace tw::driving {

AlarmSwitch::AlarmSwitch(Parent parent, App& app, VehicleSoundManager& sndMgr, car::CarEquipMgr& equipment)
    : Group(parent), sndMgr_(sndMgr), equipment_(equipment) {
    const auto switchOff = [this] {
        alarmButton_->switchBack();
        setOpen(false);
    };
    alarmButton_ = ui::newSwitchButton(app, *this,
                                       {.toolkit = ui::Toolkit::Older,
                                        .faces = {face("/scene/game/ui4-light-1.png", [this] { setOpen(true); }),
                                                  face("/scene/game/ui4-light-2.png", switchOff)}});
    // Comes last, since it goes through reset, which needs the button.
    hide();
}

ui::ButtonOptions AlarmSwitch::face(std::string_view picture, Callback onRelease) const {
    return {.defaultImage = image(picture),
            .overScale = ui::easyOverScale,
            .onEvent = ui::pressAndRelease([this] { sndMgr_.tap(); }, std::move(onRelease))};
}

void AlarmSwitch::setOpen(bool open) {
    // A finger may still have been on it when it was hidden.
    open_ = open && isVisible();
    equipment_.setAlarm(open_);
    sndMgr_.light(equipment_, open_);
}

void AlarmSwitch::reset(bool visible) {
    setVisible(visible);
    // setOpen does not touch the button, so its face is put back separately; otherwise it could
    // show the alarm as on after a reset.
    alarmButton_->switchBack();
    setOpen(false);
}

}  // namespace tw::driving
