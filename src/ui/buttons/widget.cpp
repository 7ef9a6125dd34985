#include "ui/buttons/widget.h"

#include "ui/components/button.h"
#include "ui/helpers/breathe.h"

namespace tw::ui {
namespace {

constexpr Milliseconds confirmTime = 4500ms;
constexpr Milliseconds breathStep = 20ms;

}  // namespace

UiButton& newEasyButton(App& app, Group& parent, EasyButton button) {
    return newButton(app, parent,
                     {.toolkit = button.toolkit,
                      .defaultImage = button.normalImage,
                      .overImage = button.overImage,
                      .overScale = easyOverScale,
                      .onEvent = pressAndRelease(button.onPress, button.onRelease)});
}

UiButton& newNormalButton(App& app, Group& parent, EasyButton button) {
    if (button.overImage.empty()) button.overImage = button.normalImage;
    return newEasyButton(app, parent, std::move(button));
}

UiButton& newHoverButton(App& app, Group& parent, EasyButton button) {
    button.overImage = button.normalImage;
    button.overImage.insert(std::min(button.overImage.rfind('.'), button.overImage.size()), "_hover");
    return newEasyButton(app, parent, std::move(button));
}

UiButton& newBreathableButton(App& app, TimerManager& timerMgr, Group& parent, EasyButton options) {
    UiButton& button = newEasyButton(app, parent, std::move(options));
    const Timer pulse = timerMgr.setInterval(breathStep, [&button] { createBreatheEffect(button); });
    button.finalize.add([pulse] { pulse.cancel(); });
    return button;
}

UiButton& newEasyGroupButton(App& app, Group& parent, ButtonOptions options, ButtonHandler onPress,
                             ButtonHandler onRelease) {
    if (!options.overScale) options.overScale = easyOverScale;
    if (!options.onEvent) options.onEvent = pressAndRelease(std::move(onPress), std::move(onRelease));
    return newGroupButton(app, parent, std::move(options));
}

SwitchButton& newNeedToConfirmButton(App& app, const SoundManager& sndMgr, TimerManager& timerMgr, Group& parent,
                                     ConfirmButton button) {
    const auto tap = [&sndMgr] { sndMgr.tap(); };
    const auto revertLater = [&timerMgr](const ButtonEvent& event) {
        auto& self = static_cast<SwitchButton&>(*event.target.parent());
        timerMgr.setTimeout(confirmTime, self.whileAlive([&self] { self.switchBack(); }));
    };
    const auto face = [&](const std::string& path, ButtonHandler onRelease) {
        return ButtonOptions{
            .defaultImage = path, .overScale = easyOverScale, .onEvent = pressAndRelease(tap, std::move(onRelease))};
    };
    return newSwitchButton(app, parent,
                           {.toolkit = button.toolkit,
                            .faces = {face(button.img, revertLater), face(button.imgConfirm, button.onRelease)},
                            .swicthMode = true});
}

Group& newPushButton(App& app, Group& parent, PushButton button) {
    Group& group = parent.add<Group>();
    ImageRect& idle = app.images.newImageRect(group, button.defaultImage);
    ImageRect& over = app.images.newImageRect(group, button.overImage);
    over.setVisible(false);

    const auto showing = [&](bool pressed, TouchCallback then) -> TouchCallback {
        return [&idle, &over, pressed, then = std::move(then)](const TouchEvent& event) {
            over.setVisible(pressed);
            idle.setVisible(!pressed);
            if (then) then(event);
        };
    };
    Component::add<Button>(app, group,
                           {.overScale = 1,
                            .onPress = showing(true, button.onPress),
                            .onRelease = showing(false, button.onRelease),
                            .ensure = showing(false, button.ensure),
                            .onCancel = showing(false, button.onCancel)});
    return group;
}

}  // namespace tw::ui
