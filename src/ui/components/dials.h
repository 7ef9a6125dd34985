#pragma once

#include "ui/components/drag_component.h"

namespace tw::ui {

struct JoystickControl {
    double deltaAngle = 0;  ///< degrees
    double deltaArcLength = 0;
    Milliseconds deltaTime{0};
};

/// A knob that turns with the finger about the origin of `base`, in steps of at least 5 degrees.
class Joystick : public DragComponent {
public:
    struct Options {
        Handle<DisplayObject> base;         ///< required
        Handle<DisplayObject> touchRegion;  ///< default: the target
        double radius = 20;                 ///< content units, for the arc length
        std::function<void(const JoystickControl&)> onControl;
    };

    Joystick(DisplayObject& target, App& app, Options options);

    Listeners<void(const JoystickControl&)> onControl;

private:
    bool began(const TouchEvent& event) override;
    void moved(const TouchEvent& event, const TouchEvent& previous) override;

    Handle<DisplayObject> base_;
    double radius_;
    double prevAngle_ = 0;
    Milliseconds prevTime_{0};
};

struct SteerControl {
    int direction = 0;  ///< -1, 0 or 1
    double value = 0;   ///< signed, 1 at the limit
};

/// A steering wheel that turns 70 degrees each way and springs back when it is let go.
class Steer : public DragComponent {
public:
    struct Options {
        Handle<DisplayObject> base;         ///< whose origin is the pivot; default: the target
        Handle<DisplayObject> touchRegion;  ///< default: the target
        double initAngle = 0;               ///< the middle of the limits
        std::function<void(const SteerControl&)> onControl;
    };

    Steer(DisplayObject& target, App& app, Options options);

    Listeners<void(const SteerControl&)> onControl;

    void disable() override;

private:
    bool began(const TouchEvent& event) override;
    void moved(const TouchEvent& event, const TouchEvent& previous) override;
    void ended(const TouchEvent& event) override;

    Handle<DisplayObject> base_;
    double leftAngle_;
    double rightAngle_;
    double prevAngle_ = 0;
    Tween springBack_;
};

}  // namespace tw::ui
