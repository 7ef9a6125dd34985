#pragma once

#include <array>
#include <optional>

#include "runtime/engine.h"

namespace tw::driver {

/// Taps, holds and drags at random with up to three fingers, mostly on things that listen.
class Monkey {
public:
    Monkey(Engine& engine, uint64_t seed) : engine_(engine), random_(seed) {}

    /// One frame's mischief.
    void act();
    void liftAll();

private:
    struct Gesture {
        Vec2 from;
        Vec2 to;
        int frames = 0;
        int framesDone = 0;
    };

    Gesture chooseGesture();
    Vec2 choosePoint(double favour);

    Engine& engine_;
    Random random_;  ///< its own, so that it does not change what the game draws by chance
    std::array<std::optional<Gesture>, 3> fingers_;
    Vec2 spot_;  ///< where the last gesture began
};

}  // namespace tw::driver
