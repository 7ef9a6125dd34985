#pragma once

#include <optional>

#include "runtime/display/group.h"
#include "runtime/display/shapes.h"

namespace tw::ui {

/// An outline of a view, for developers. It starts hidden.
class DebugFrame : public Rect {
public:
    DebugFrame(Parent parent, Size size) : Rect(parent, size) {
        setFillColor(Color::clear());
        show(false, 10, Color{0, 0.5, 1});
    }

    void show(bool visible, double width, std::optional<Color> color) {
        setVisible(visible);
        setStrokeWidth(width);
        if (color) setStrokeColor(*color);
    }

    bool covers(Vec2) const override { return false; }
};

}  // namespace tw::ui
