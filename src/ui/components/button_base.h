#pragma once

#include <optional>

#include "ui/components/component.h"
#include "ui/components/filter.h"

namespace tw::ui {

/// What both button components have: a pressed look, a hit box and a conflict filter.
class ButtonBase : public Component {
public:
    static constexpr double defaultOverScale = 0.96;

    /// Whether the pressed look is shown.
    bool pressed() const { return pressed_; }
    double overScale() const { return overScale_; }
    const Filter& filter() const { return filter_; }

protected:
    ButtonBase(DisplayObject& target, App& app, double overScale, std::optional<Size> region, Filter filter)
        : Component(target, app), overScale_(overScale), region_(region), filter_(filter) {}

    /// In content coordinates.
    Bounds hitBox() const {
        const Bounds bounds = target().contentBounds();
        return region_ ? Bounds::around(bounds.center(), *region_) : bounds;
    }

    void showPressed(bool pressed) {
        if (std::exchange(pressed_, pressed) == pressed) return;
        target().scaleBy(pressed ? overScale_ : 1 / overScale_);
        onLookChanged();
    }

    virtual void onLookChanged() {}

private:
    double overScale_;
    std::optional<Size> region_;
    Filter filter_;
    bool pressed_ = false;
};

}  // namespace tw::ui
