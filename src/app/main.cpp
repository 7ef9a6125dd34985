#include <chrono>
#include <cstdio>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "runtime/base/program.h"
#include "runtime/engine.h"
#include "runtime/host/desktop.h"
#include "runtime/host/event_loop.h"
#include "runtime/host/process_end.h"

namespace tw::app {
namespace {

/// From when the game is asked to close, or its window closes, to the end of its process.
constexpr std::chrono::milliseconds longestClosing{1500};

void play(const Options& options) {
    Engine engine(engineOptions(options));
    endWithinOnceAskedToClose(longestClosing, 0);  // after the window's own handlers, which it passes the request on to
    if (const auto icon = engine.graphics.loadBitmap("Icon-xxhdpi.png"))
        engine.window.setIcon(icon->size(), icon->bytes());
    const Game game(engine, launchSettings(options));
    runEventLoop(engine);
    endWithin(longestClosing, 0);
}

int run(std::span<const std::string_view> arguments) {
    const auto options = parseOptions(arguments);
    if (!options) {
        printLine("tumblewheels: {}", options.error().reason);
        return usageError;
    }
    if (options->help) {
        fmt::print("Build a toy car and drive it.\n\nusage: tumblewheels [options]\n{}", optionsHelp());
    } else if (options->version) {
        fmt::print("Tumblewheels {}\n", gameVersion());
    } else {
        try {
            play(*options);
            endAtOnceIfThreadsLeftBehind(0);
        } catch (const DataFolderRefused& refused) {
            printLine("tumblewheels: {}", refused.what());
            showWithoutConsole("Tumblewheels", refused.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace tw::app

int main(int argc, char** argv) {
    return tw::runProgram("tumblewheels", argc, argv, tw::app::run);
}
