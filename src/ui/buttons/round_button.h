#pragma once

#include <string>

#include "ui/components/component.h"

namespace tw::ui {

/// A push button that needs no picture: a disc with a label, centred on its origin.
class RoundButton : public Group {
public:
    struct Look {
        Color fill;
        Color label;
    };

    struct Options {
        double radius = 50;
        std::string label;
        double fontSize = 32;
        Look normal;
        Look pressed = normal;
        TouchCallback onRelease;
    };

    RoundButton(Parent parent, App& app, Options options);
};

}  // namespace tw::ui
