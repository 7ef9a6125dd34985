#pragma once

#include <string_view>

#include "frame/app.h"
#include "runtime/display/shapes.h"

namespace tw::attic {

/// Places objects against the edges of all that the screen shows, or of a group that is centred on its origin.
/// Giving a `parent` always places the object relative to that.
class Magnet {
public:
    using Reference = const Group*;

    explicit Magnet(App& app)
        : engine_(app.engine), screen_(app.engine.viewport.visible()), contentCenter_(app.screen.center()) {}

    /// False on the stage and in the current scene's view, where an object is placed in screen coordinates.
    bool isRelativeToParent(const DisplayObject& object) const;

    // `top` and `left` put the object's edge at the margin whatever its anchor. `bottom` and `right` take off the same
    // share of its size, which puts the edge there only for an anchor of 0.5: one of 0 leaves it hanging past.
    void top(DisplayObject& object, double margin = 0, Reference parent = {}) const;
    void bottom(DisplayObject& object, double margin = 0, Reference parent = {}) const;
    void left(DisplayObject& object, double margin = 0, Reference parent = {}) const;
    void right(DisplayObject& object, double margin = 0, Reference parent = {}) const;
    /// The object's position, whatever its anchor. The margins move it right and down.
    void center(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;

    void topLeft(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;
    void topRight(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;
    void bottomLeft(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;
    void bottomRight(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;
    void topCenter(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;
    void bottomCenter(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;
    void centerLeft(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;
    void centerRight(DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;

    /// One of the above by its name, for layouts that are data; any other name changes nothing. A single edge takes
    /// the margin of its own axis.
    void alignTo(std::string_view name, DisplayObject& object, Vec2 margin = {}, Reference parent = {}) const;

    /// Stretches the object over its own parent or the screen, less the margins.
    void snapToParent(Rect& object, const Device::Insets& margins = {}, Reference parent = {}) const;

    double getPercentX(double percent) const { return screen_.width() * percent / 100; }
    double getPercentY(double percent) const { return screen_.height() * percent / 100; }

    /// Measures the screen again.
    void updateCurrentOrientation();

private:
    Bounds frameOf(const DisplayObject& object, Reference parent) const;

    Engine& engine_;
    Bounds screen_;
    Vec2 contentCenter_;
};

}  // namespace tw::attic
