#pragma once

#include "car/physics/car.h"
#include "frame/game_context.h"
#include "support/app_test.h"

namespace tw::test {

/// A world with a level's gravity and scale, whose flat ground lies at y = 0.
class TrackTest : public AppTest {
protected:
    /// The course of a plain car on two wheels.
    static constexpr const char* littleCar = "51";

    struct Sounds final : car::CarSounds {
        int moves = 0;
        int touches = 0;
        double effort = 0;

        void carMove() override { ++moves; }
        void setCarEngineVolume(double value) override { effort = value; }
        void carTouch() override { ++touches; }
    };

    TrackTest();

    /// Solid ground beneath a line that runs from left to right.
    Group& addGround(const std::vector<Vec2>& surface);

    car::CarDocument course(std::string_view key);
    /// Made as a level makes it, but not started. It shows the body picture of that course.
    car::Car& makeCar(const car::CarDocument& document, std::string_view courseKey = littleCar);
    /// Starts it just above the ground, and drives it every frame from then on.
    car::Car& launch(car::Car& car, double x = 0);
    /// Launches a course's car and lets it come to rest.
    car::Car& park(std::string_view courseKey, double x = 0);

    /// Holds the power on until the body has passed `x`, and answers whether it did in time.
    bool driveTo(car::Car& car, double x, Milliseconds limit = 10s);

    static Vec2 velocityOf(const car::Car& car) { return bodyOf(car.getBody())->linearVelocity(); }
    static double tiltOf(const car::Car& car);
    /// Turns the whole car about its body, and lifts it clear of the ground.
    static void overturn(car::Car& car, double degrees);

    GameContext ctx{app};
    Sounds sounds;
    Group& world = stage.add<Group>();
    Handle<Group> flatGround;
};

}  // namespace tw::test
