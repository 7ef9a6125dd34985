#pragma once

#include "ui/buttons/ui_button.h"

namespace tw::ui {

/// A button of the newer toolkit: a touch component does the work.
class NewerButton : public UiButton {
public:
    NewerButton(Parent parent, App& app, ButtonOptions options);

private:
    void addComponent();
};

}  // namespace tw::ui
