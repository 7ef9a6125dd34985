// A real window around the real event loop. It prints the touches that reach it, one a line.

#include <cstdio>

#include "runtime/engine.h"
#include "runtime/host/event_loop.h"

int main(int, char** argv) {
    using namespace tw;
    const std::filesystem::path folder = argv[1];
    Engine engine({.window = {.title = "Touch probe", .size = PixelSize{300, 400}},
                   .content = {600, 800},
                   .roots = {folder, folder, folder, folder},
                   .audio = Audio::Output::Silent});

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine.timers.after(100ms, [] { fmt::print("ready\n"); });
    engine.input.afterTouch.add([](const TouchEvent& event) {
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        fmt::print("{} {:.0f},{:.0f}\n", phases.at(static_cast<size_t>(event.phase)), event.position.x,
                   event.position.y);
    });
    runEventLoop(engine);
}
