#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/engine.h"

namespace tw::bench {

/// One piece of work done twice over: as the game does it, and with the least that could do it.
class Contest {
public:
    virtual ~Contest() = default;

    // Each does one round of the work, to its very end.
    virtual void runGame(int round) = 0;
    virtual void runFloor(int round) = 0;
    /// Fails when the two do not give the same result, which would make their times meaningless.
    virtual Status compare() = 0;
};

/// One line of the report.
struct Row {
    std::string_view name;
    /// The most that the game may take, as a multiple of the floor.
    double limit = 1;
    std::function<std::unique_ptr<Contest>(Engine&)> make;
};

/// Three blended full-screen layers and 500 moving sprites, which take turns among that many textures.
std::unique_ptr<Contest> makeSpriteContest(Engine& engine, int textures);

}  // namespace tw::bench
