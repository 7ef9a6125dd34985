#pragma once

#include "car/equipment/car_equip_manager.h"
#include "driving/vehicle_sound_manager.h"
#include "frame/scenes/my_scene.h"
#include "ui/buttons/switch_button.h"
#include "ui/helpers/widget_helper.h"

namespace tw::road {

/// The buttons of one run: home behind its hand tab, and on the right the horn and the alarm, which slide out of the
/// way while a finger drives. Remove them before the run's car and sounds go.
class RoadControls : public Group {
public:
    using HomeHandler = std::function<void(Vec2 buttonOnScreen)>;

    RoadControls(Parent parent, MyScene& scene, driving::VehicleSoundManager& sndMgr, car::CarEquipMgr& equipment,
                 HomeHandler onHome);

    /// Slides home away, and the hand tab in.
    void hideHome() const { triggerMgr_.hide(); }
    /// Brings back the horn and the alarm, as the end of a touch does.
    void release() const { hiddenDetect_->release(); }

private:
    struct SideButton {
        DisplayObject* button;  ///< a child
        double initX;
    };

    void onRemove() override;

    ui::ButtonOptions face(std::string_view picture, ui::ButtonHandler onRelease) const;
    DisplayObject& addHome(HomeHandler onHome);
    void soundHorn();
    void putOnRight(DisplayObject& button, double y);
    void slideSideButtons(bool out) const;

    MyScene& scene_;
    driving::VehicleSoundManager& sndMgr_;
    Handle<ui::SwitchButton> horn_;
    std::vector<SideButton> sideButtons_;
    ui::HiddenTrigger triggerMgr_;
    Handle<ui::ScreenHiddenDetect> hiddenDetect_;  ///< lies on the stage
};

}  // namespace tw::road
