#pragma once

#include "frame/app.h"

namespace tw::lab {

class MyCamera;

/// How the player answers its controls. Speeds are in degrees and content units a frame.
struct Steering {
    enum class Command { None, RotateLeft, RotateRight, Move };

    Command command = Command::None;
    double angularVelocity = 0;
    double moveSpeed = 0;

    void press(Command pressed);
    void release() { command = Command::None; }
    /// One frame.
    void drive(DisplayObject& player);
};

/// A triangle that three controls turn and drive over a field of dots, with a camera behind it.
class SteeringDemo : public Group {
public:
    SteeringDemo(Parent parent, App& app);

private:
    void scatterDots(const MyCamera& camera);
    void addControl(double x, double width, Steering::Command command);

    App& app_;
    Steering steering_;
};

}  // namespace tw::lab
