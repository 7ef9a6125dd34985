/*
 * Runs the engine without a window, frame by frame, so that tests decide when time passes. Touch
 * helpers queue an input and step once to have it handled; taps, drags and waits are built from
 * these. Errors that the engine reports as unhandled are collected from construction to teardown,
 * and any left over fail the test.
 */
#include "support/engine_test.h"

namespace tw::test {
namespace {

int stepsIn(Milliseconds time) {
    // Rounds up, so at least the asked time passes: 50 ms at 20 ms a step would be 3 steps. The
    // tolerance keeps an exact multiple from gaining a step through rounding.
    return static_cast<int>(std::ceil((time - Clock::tolerance) / stepTime));
}

Engine::Options adjusted(Engine::Options options, const std::function<void(Engine::Options&)>& adjust) {
    // Calling an empty `std::function` would throw.
    if (adjust) adjust(options);
    return options;
}

}  // namespace

Engine::Options headlessOptions(const std::filesystem::path& dataFolder, PixelSize pixels) {
    return {.window = {.size = pixels, .headless = true},
            .roots = {buildFolder(), dataFolder / "documents", dataFolder / "temporary", dataFolder / "caches"},
            .photoFolder = dataFolder / "photos",
            .audio = Audio::Output::Silent,
            .seed = 1};
}

// `scratch` is declared before `engine`, so its folder exists by the time the options name it.
EngineTest::EngineTest(const Adjust& adjust) : engine(adjusted(headlessOptions(scratch.path()), adjust)) {
    engine.unhandledError.add([this](const std::exception& error) { errors_.emplace_back(error.what()); });
}

EngineTest::~EngineTest() {
    // Cleared while the listener is still attached, so errors from the teardown count too. The
    // listener must then go, because `errors_` is destroyed before the engine.
    engine.clear();
    engine.unhandledError.clear();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors went unhandled";
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) engine.step();
}

void EngineTest::wait(Milliseconds time) {
    step(stepsIn(time));
}

bool EngineTest::waitUntil(const std::function<bool()>& condition, Milliseconds limit) {
    // The condition is tested before the first step and again after the last, so a limit of zero
    // still tests it once.
    for (int left = stepsIn(limit); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void EngineTest::press(Vec2 position, Finger finger) {
    engine.input.press(finger, position);
    step();
}

void EngineTest::move(Vec2 position, Finger finger) {
    engine.input.move(finger, position);
    step();
}

void EngineTest::lift(Vec2 position, Finger finger) {
    engine.input.lift(finger, position);
    step();
}

void EngineTest::tap(Vec2 position, Finger finger) {
    press(position, finger);
    step(2);
    lift(position, finger);
}

void EngineTest::drag(Vec2 from, Vec2 to, Milliseconds time, Finger finger) {
    press(from, finger);
    const int steps = stepsIn(time);
    // Starts at 1 because the press already stood at `from`; the last move lands on `to`.
    for (int i = 1; i <= steps; ++i) move(lerp(from, to, static_cast<double>(i) / steps), finger);
    lift(to, finger);
}

}  // namespace tw::test

namespace tw::inline runtime {

// GoogleTest finds these by argument-dependent lookup, so they must live in the namespace of the
// types they print.
void PrintTo(const Vec2& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Bounds& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.xMin, box.yMin, box.xMax, box.yMax);
}

}  // namespace tw::inline runtime
