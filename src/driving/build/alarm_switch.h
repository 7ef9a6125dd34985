#pragma once

#include "car/equipment/car_equip_manager.h"
#include "driving/vehicle_sound_manager.h"
#include "ui/buttons/switch_button.h"

namespace tw::driving {

/// Switches a car's lights and their sirens. It starts hidden, and never shows for a car that has no lights.
class AlarmSwitch : public Group {
public:
    AlarmSwitch(Parent parent, App& app, VehicleSoundManager& sndMgr, car::CarEquipMgr& equipment);

    // Both switch the alarm off.
    void show() { reset(equipment_.hasAlarm()); }
    void hide() { reset(false); }

    // Only the sirens: the lights go on blinking.
    void pauseAlarm() const { sndMgr_.light(equipment_, false); }
    void resumeAlarm() const { sndMgr_.light(equipment_, open_); }

private:
    ui::ButtonOptions face(std::string_view picture, Callback onRelease) const;
    void setOpen(bool open);
    void reset(bool visible);

    VehicleSoundManager& sndMgr_;
    car::CarEquipMgr& equipment_;
    Handle<ui::SwitchButton> alarmButton_;
    bool open_ = false;
};

}  // namespace tw::driving
