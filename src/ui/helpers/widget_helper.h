#pragma once

#include <vector>

#include "frame/sound/sound_manager.h"
#include "frame/time/transition_manager.h"
#include "runtime/display/touch_area.h"
#include "ui/buttons/ui_button.h"

namespace tw::ui {

/// The bounce of a released button, after which `callBack` does what the button is for. For its 350 ms nothing takes
/// a touch. The scales are absolute.
void releaseAnimate(App& app, TransitionManager& transMgr, DisplayObject& target, Callback callBack = {},
                    double outScale = 1.2, double inScale = 1);

/// Slides a group of buttons out of the top-left corner, and brings in a small hand that fetches it back.
/// A copyable handle: the hand holds all the state.
class HiddenTrigger {
public:
    struct Options {
        Toolkit toolkit = Toolkit::Older;  ///< of the hand
        Vec2 init;                         ///< the group's shown position
        Vec2 hide;                         ///< and its hidden one
    };

    HiddenTrigger() = default;

    /// The hand.
    UiButton& trigger() const;
    /// Does nothing while the group is hidden, or once the hand is gone.
    void hide() const;

private:
    class Slides;
    friend HiddenTrigger addLeftTopHiddenTrigger(App&, const SoundManager&, TransitionManager&, Group&, Group&,
                                                 Options);

    Handle<UiButton> hand_;
};

/// Puts the hand, out of sight, into `parent`; the group stays shown until `hide`. Both managers must last for as
/// long as the hand can be used.
HiddenTrigger addLeftTopHiddenTrigger(App& app, const SoundManager& sndMgr, TransitionManager& transMgr, Group& parent,
                                      Group& buttonGroup, HiddenTrigger::Options options);

/// Watches every touch in the safe area without taking it.
class ScreenHiddenDetect : public TouchArea {
public:
    struct Options {
        std::vector<Handle<DisplayObject>> hiddenObjects;  ///< a touch that begins on one of them does not hide
        Callback hide;                                     ///< a touch has begun anywhere else
        Callback show;                                     ///< a touch has ended
    };

    ScreenHiddenDetect(Parent parent, App& app, Options options);

    /// Between the beginning and the end of a touch that it saw.
    bool handTouch() const { return handTouch_; }
    /// Acts as the end of a touch.
    void release();

private:
    void begin(Vec2 position);

    App& app_;
    Options options_;
    bool handTouch_ = false;
};

/// The watcher lies on top of the stage, above every scene: its owner has to remove it.
ScreenHiddenDetect& addScreenHiddenDetect(App& app, ScreenHiddenDetect::Options options);

}  // namespace tw::ui
