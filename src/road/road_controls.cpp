/*
 * Lays out the buttons of a run and wires them to the sounds and to the caller's home handler. The
 * constructor builds home with its trigger, then the horn and the alarm, and last the detector,
 * whose callbacks slide the side buttons out and back.
 */
#include "road/road_controls.h"

#include "driving/build/alarm_switch.h"
#include "frame/app.h"
#include "ui/buttons/widget.h"

namespace tw::road {

namespace {

/// From an edge of the screen to a button's centre, in sizes of the button.
constexpr double inset = 0.45;
constexpr Milliseconds slideTime = 300ms;

}  // namespace

RoadControls::RoadControls(Parent parent, MyScene& scene, driving::VehicleSoundManager& sndMgr,
                           car::CarEquipMgr& equipment, HomeHandler onHome)
    : Group(parent), scene_(scene), sndMgr_(sndMgr) {
    App& app = scene.app;
    // Has to come before the detector, which needs the trigger that addHome stores.
    DisplayObject& home = addHome(std::move(onHome));

    horn_ = ui::newSwitchButton(
        app, *this,
        {.toolkit = ui::Toolkit::Older,
         .faces = {face("/scene/game/laba-1.png", [this] { soundHorn(); }), face("/scene/game/laba-2.png", [] {})}});
    putOnRight(*horn_, app.screen.CY);

    auto& alarm = add<driving::AlarmSwitch>(app, sndMgr, equipment);
    putOnRight(alarm, app.screen.T + inset * alarm.height());
    alarm.show();

    const auto hideAll = [this] {
        hideHome();
        slideSideButtons(true);
    };
    hiddenDetect_ = ui::addScreenHiddenDetect(app, {.hiddenObjects = {home, triggerMgr_.trigger(), alarm, *horn_},
                                                    .hide = hideAll,
                                                    .show = [this] { slideSideButtons(false); }});
}

void RoadControls::onRemove() {
    // The detector is not a child of this group and its callbacks use `this`, so it must go along
    // with the controls.
    if (hiddenDetect_) hiddenDetect_->removeSelf();
}

ui::ButtonOptions RoadControls::face(std::string_view picture, ui::ButtonHandler onRelease) const {
    return {.toolkit = ui::Toolkit::Older,
            .defaultImage = image(picture),
            .overScale = ui::easyOverScale,
            .onEvent = ui::pressAndRelease([this] { sndMgr_.tap(); }, std::move(onRelease))};
}

DisplayObject& RoadControls::addHome(HomeHandler onHome) {
    const Screen& screen = scene_.app.screen;
    Group& corner = add<Group>();
    const auto release = [onHome = std::move(onHome)](const ui::ButtonEvent& event) {
        onHome(event.target.localToContent());
    };
    ui::UiButton& home = ui::newButton(scene_.app, corner, face("/scene/common/ui4-stop.png", release));
    // A button 200 wide has its centre 90 from the edge, so its outer 10 units hang off the
    // screen.
    home.setPosition({screen.L + inset * home.width(), screen.T + inset * home.height()});
    const double hiddenY = screen.T - 0.8 * corner.height();
    triggerMgr_ =
        ui::addLeftTopHiddenTrigger(scene_.app, scene_.sndMgr, scene_.transMgr, *this, corner, {.hide = {0, hiddenY}});
    return home;
}

void RoadControls::soundHorn() {
    // While the second face shows, a release does nothing; the sound manager's callback brings the
    // first face back, unless the horn is gone by then.
    sndMgr_.horn(horn_->whileAlive([this] { horn_->switchBack(); }));
}

void RoadControls::putOnRight(DisplayObject& button, double y) {
    button.setPosition({scene_.app.screen.R - inset * button.width(), y});
    // Remembers the resting x, so a button must be placed before its first slide.
    sideButtons_.push_back({&button, button.x()});
}

void RoadControls::slideSideButtons(bool out) const {
    for (const auto& [button, initX] : sideButtons_) {
        // Stops a slide still under way. The new one aims at the stored x, not the present one, so
        // quick touches leave no drift.
        scene_.transMgr.cancel(*button);
        scene_.transMgr.add(*button, {.time = slideTime, .x = out ? scene_.app.screen.R + button->width() : initX});
    }
}

}  // namespace tw::road
