#pragma once

#include "ui/components/component.h"

namespace tw::ui {

/// The target, a group, slides sideways for ever: a child that leaves the safe area joins the other end of the band.
class EndlessMoving : public Component {
public:
    struct Options {
        int direction = -1;  ///< -1 to the left, 1 to the right
        double speed = 0;    ///< content units a frame
    };

    EndlessMoving(DisplayObject& target, App& app, Options options);

    void enable() override;
    void disable() override { frame_.disconnect(); }

private:
    void wrapChildren();

    double velocity_;
    Subscription frame_;
};

}  // namespace tw::ui
