#pragma once

#include "ui/components/button_base.h"

namespace tw::ui {

/// Makes its target a push button. A valid release voids the press of every other `Button` whose filter conflicts.
class Button : public ButtonBase {
public:
    struct Options {
        double overScale = defaultOverScale;
        std::optional<Size> region;  ///< the hit box, in place of the target's bounds
        Filter filter;
        TouchCallback onPress;
        TouchCallback onRelease;
        TouchCallback ensure;
        TouchCallback onCancel;
    };

    Button(DisplayObject& target, App& app, Options options);

    Listeners<void(const TouchEvent&)> onPress;
    /// A valid release. The button still looks pressed.
    Listeners<void(const TouchEvent&)> onRelease;
    /// The finger lifted without a valid release.
    Listeners<void(const TouchEvent&)> onEnsure;
    Listeners<void(const TouchEvent&)> onCancel;
    Listeners<void()> onPressView;
    Listeners<void()> onReleaseView;

    void enable() override;
    /// Leaves a press in progress as it looks: call `cancel` first to end it.
    void disable() override;
    /// Ends the press in progress, if there is one, as cancelled.
    void cancel();

    bool isFocused() const { return eid_.has_value(); }

private:
    bool touch(const TouchEvent& event);
    void press(const TouchEvent& event);
    void finish(const TouchEvent& event);
    void onLookChanged() override;

    std::optional<TouchId> eid_;  ///< of the latest press, while it is followed
    Subscription listener_;
};

}  // namespace tw::ui
