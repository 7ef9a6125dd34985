#pragma once

#include "ui/buttons/ui_button.h"

namespace tw::ui {

/// A button of the older toolkit: it handles its own touches, through the touch record.
class OlderButton : public UiButton {
public:
    OlderButton(Parent parent, App& app, ButtonOptions options);

private:
    bool touchStandard(const TouchEvent& event);
    bool touchInList(const TouchEvent& event);
    bool finish(const TouchEvent& event);
    void endPress();

    bool report(ButtonPhase phase, const TouchEvent& event);
    void showPressed(bool pressed);
    void playTiedSound();

    std::optional<TouchId> finger_;  ///< the one that it holds
};

}  // namespace tw::ui
