#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine.h"
#include "support/paths.h"

namespace tw::test {

/// An engine with no window over the baked assets, keeping its data in `dataFolder`.
Engine::Options headlessOptions(const std::filesystem::path& dataFolder, PixelSize pixels = {768, 1024});

/// The real runtime without a window. An unhandled error fails the test unless `takeErrors` has taken it.
class EngineTest : public testing::Test {
protected:
    using Finger = Input::Finger;
    using Adjust = std::function<void(Engine::Options&)>;

    explicit EngineTest(const Adjust& adjust = {});
    ~EngineTest() override;

    void step(int frames = 1);
    void wait(Milliseconds time);
    /// Steps until the condition holds, and answers whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, Milliseconds limit = 10s);

    // Each is followed by one step.
    void press(Vec2 position, Finger finger = 1);
    void move(Vec2 position, Finger finger = 1);
    void lift(Vec2 position, Finger finger = 1);

    void tap(Vec2 position, Finger finger = 1);
    void drag(Vec2 from, Vec2 to, Milliseconds time = 500ms, Finger finger = 1);

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    ScratchFolder scratch;
    Engine engine;
    Stage& stage = engine.stage;

private:
    std::vector<std::string> errors_;
};

/// Matches a point within `tolerance` of (x, y).
MATCHER_P3(IsNear, x, y, tolerance, "") {
    return distance(arg, Vec2{static_cast<double>(x), static_cast<double>(y)}) <= tolerance;
}

inline auto IsAt(double x, double y) {
    return IsNear(x, y, 1e-6);
}

}  // namespace tw::test

namespace tw::inline runtime {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Bounds& box, std::ostream* out);

}  // namespace tw::inline runtime
