#pragma once

#include "frame/sound/sound_manager.h"
#include "frame/time/timer_manager.h"
#include "ui/buttons/switch_button.h"

namespace tw::ui {

inline constexpr double easyOverScale = 0.95;

/// The short form of a button.
struct EasyButton {
    Toolkit toolkit = Toolkit::Older;
    std::string normalImage;
    std::string overImage;
    ButtonHandler onPress;
    ButtonHandler onRelease;
};

UiButton& newEasyButton(App& app, Group& parent, EasyButton button);
/// An easy button whose over image defaults to the normal one.
UiButton& newNormalButton(App& app, Group& parent, EasyButton button);
/// An easy button whose over image is named after the normal one: "a/b.png" gives "a/b_hover.png".
UiButton& newHoverButton(App& app, Group& parent, EasyButton button);
/// An easy button that pulses, on a timer of `timerMgr`.
UiButton& newBreathableButton(App& app, TimerManager& timerMgr, Group& parent, EasyButton button);

/// `options` has the lists, and its own `overScale` and `onEvent` win over the easy ones.
UiButton& newEasyGroupButton(App& app, Group& parent, ButtonOptions options, ButtonHandler onPress,
                             ButtonHandler onRelease);

struct ConfirmButton {
    Toolkit toolkit = Toolkit::Newer;
    std::string img;
    std::string imgConfirm;
    ButtonHandler onRelease;
};

/// A button that has to be released twice: the first release shows `imgConfirm` for 4.5 seconds.
/// Both managers must last for as long as the button can be touched.
SwitchButton& newNeedToConfirmButton(App& app, const SoundManager& sndMgr, TimerManager& timerMgr, Group& parent,
                                     ConfirmButton button);

/// Two images that swap while it is pressed, over a `Button` component.
struct PushButton {
    std::string defaultImage;
    std::string overImage;
    std::function<void(const TouchEvent&)> onPress;
    std::function<void(const TouchEvent&)> onRelease;
    std::function<void(const TouchEvent&)> ensure;
    std::function<void(const TouchEvent&)> onCancel;
};

Group& newPushButton(App& app, Group& parent, PushButton button);

}  // namespace tw::ui
