#pragma once

#include <optional>

#include "ui/components/drag_component.h"
#include "ui/direction.h"

namespace tw::ui {

struct SliderControl {
    double value = 0;  ///< from 0 to 1 along the region
    double deltaDistance = 0;
    Milliseconds deltaTime{0};
    int level = 0;  ///< of a `SliderStick`
};

/// The target is dragged inside a box of its parent: vertically when the box has no width, else horizontally.
class Slider : public DragComponent {
public:
    struct Options {
        std::optional<Bounds> region;  ///< required
        std::function<void(const SliderControl&)> onControl;
    };

    Slider(DisplayObject& target, App& app, Options options);

    Listeners<void(const SliderControl&)> onControl;

    /// Also drops every listener of `onControl`.
    void disable() override;

protected:
    virtual void report(SliderControl control) { onControl.emit(control); }

    const Bounds& region() const { return region_; }
    Direction direction() const { return region_.width() == 0 ? Direction::Vertical : Direction::Horizontal; }

private:
    void moved(const TouchEvent& event, const TouchEvent& previous) override;

    Bounds region_;
};

/// A slider with whole steps. It reports only a change of step, and settles on its step when it is let go.
class SliderStick : public Slider {
public:
    struct Options {
        std::optional<Bounds> region;  ///< required
        int level = 0;                 ///< the number of steps; required
        std::function<void(const SliderControl&)> onControl;
    };

    SliderStick(DisplayObject& target, App& app, Options options);

    void disable() override;
    int currentLevel() const { return currentLevel_; }

private:
    void report(SliderControl control) override;
    void ended(const TouchEvent& event) override;

    int level_;
    int currentLevel_ = 0;
    Tween glide_;
};

}  // namespace tw::ui
