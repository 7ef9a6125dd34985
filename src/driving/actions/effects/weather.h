#pragma once

#include <optional>
#include <vector>

#include "frame/app.h"

namespace tw::driving {

class RainParticles;

/// Covers the screen, so it belongs on the stage. It is made running and shown, and goes on in a paused game.
class Weather : public Group {
public:
    // Both are harmless when repeated.
    void pause() { setRunning(false); }
    void resume() { setRunning(true); }

protected:
    Weather(Parent parent, App& app);

    /// Only while running.
    virtual void enterFrame() = 0;
    virtual void onRunningChanged(bool /*running*/) {}

private:
    void setRunning(bool running);
};

/// Streaks, with mist, droplets on the screen and lightning.
class Rain final : public Weather {
public:
    struct Options {
        int count = 200;
        std::optional<double> floor;  ///< where a drop starts again; absent: near the bottom of the screen
        double length = 150;
        double width = 8;
        double alpha = 0.2;
        double angle = 70;  ///< only tilts the streaks, and those very little
    };

    Rain(Parent parent, App& app, Options options);

private:
    struct Drop {
        DisplayObject* picture;
        Vec2 start;
    };

    void enterFrame() override;
    void onRunningChanged(bool running) override;

    double floor_;
    std::vector<Drop> drops_;
    Handle<RainParticles> particles_;
};

class Snow final : public Weather {
public:
    struct Options {
        int count = 200;
        double alpha = 0.8;
        std::optional<Bounds> edges;  ///< absent: all that the screen shows
    };

    Snow(Parent parent, App& app, Options options);

private:
    struct Flake {
        DisplayObject* picture;
        double speed;  ///< units a frame
    };

    void enterFrame() override;

    Bounds edges_;
    std::vector<Flake> flakes_;
};

}  // namespace tw::driving
