#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "frame/app.h"

namespace tw::lab {

/// A view that moves its layers so that a focus stays on the centre of the screen. The first layer is in front and
/// sets the pace; the others take their share of its offset.
class MyCamera : public Group {
public:
    /// Of the view point on one axis; absent is open.
    struct Range {
        std::optional<double> min;
        std::optional<double> max;
    };

    MyCamera(Parent parent, App& app) : Group(parent), app_(app) {}

    double damping = 1;  ///< a frame closes one part in this many of the way
    bool snapWhenFocused = true;

    /// Behind the others. Without a group it makes one.
    Group& addLayer(std::string name, Group* layer = nullptr, Vec2 parallax = {1, 1});
    /// Null when there is none of that name.
    Group* getLayer(std::string_view name) const;
    /// From 1.
    Group& layer(int number) const { return *layers_.at(number - 1).group; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    /// The first layer's position after the last update.
    Vec2 scroll() const { return scroll_; }

    /// Null keeps the old focus.
    void setFocus(DisplayObject* object);
    /// Tracks a fixed point.
    Vec2 toPoint(Vec2 point);
    void setBounds(Range x, Range y);

    void trackFocus() { moveLayers(1 / std::max(damping, 1.0)); }
    void snap() { moveLayers(1); }
    /// Start and stop `trackFocus` on every frame.
    void track();
    void cancel() { tracking_.disconnect(); }
    void destroy() { removeSelf(); }

private:
    struct Layer {
        std::string name;
        Handle<Group> group;
        Vec2 parallax;
    };

    void moveLayers(double trackingLevel);

    App& app_;
    std::vector<Layer> layers_;
    std::variant<Handle<DisplayObject>, Vec2> focus_;
    Range xBounds_;
    Range yBounds_;
    Vec2 viewPoint_;
    Vec2 scroll_;
    Connection tracking_;
};

}  // namespace tw::lab
