/*
 * Parses the command line into an Invocation and then prints the help, prints the version or plays
 * the script through a Driver. Faults in the arguments travel back from parseInvocation as a
 * Result, which run prints before it answers usageError. Faults in the script itself come out of
 * play by way of require and value(), past run and into runProgram.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <vector>

#include "driver/driver.h"
#include "runtime/base/program.h"

namespace tw::driver {
namespace {

struct Invocation {
    Driver::Options options;
    std::string script;
};

/// Takes the driver's own options and the script, which comes last, and leaves the rest to the game.
Result<Invocation> parseInvocation(std::span<const std::string_view> arguments) {
    Invocation invocation;
    // A lone "-" passes this test, as it must to stand for standard input. Whatever comes last is
    // taken for the script, so "--seed 7" alone makes 7 the script and leaves --seed without its
    // number.
    if (!arguments.empty() && !arguments.back().starts_with("--")) {
        invocation.script = arguments.back();
        arguments = arguments.first(arguments.size() - 1);
    }

    std::vector<std::string_view> forGame;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--render") {
            invocation.options.render = true;
        } else if (arguments[i] == "--seed") {
            const std::string_view seed = ++i < arguments.size() ? arguments[i] : "";
            const auto [end, error] = std::from_chars(seed.begin(), seed.end(), invocation.options.seed);
            // The check of `end` refuses a number with something after it, such as "12x". As the
            // seed is unsigned, "-1" is refused too.
            if (error != std::errc() || end != seed.end()) return failure("--seed takes a whole number");
        } else {
            forGame.push_back(arguments[i]);
        }
    }

    // The game's options are parsed before a missing script is reported, since help and version
    // need none.
    const auto game = app::parseOptions(forGame);
    if (!game) return game.error();
    if (invocation.script.empty() && !game->help && !game->version) return failure("no script; try --help");
    invocation.options.game = *game;
    return invocation;
}

void play(const Invocation& invocation) {
    std::ifstream file;
    if (invocation.script != "-") {
        file.open(invocation.script);
        require(file, "cannot read {}", invocation.script);
    }
    Driver(invocation.options, std::cout).play(file.is_open() ? file : std::cin).value();
}

int run(std::span<const std::string_view> arguments) {
    const auto invocation = parseInvocation(arguments);
    if (!invocation) {
        printLine("tumblewheels-drive: {}", invocation.error().reason);
        return app::usageError;
    }
    if (invocation->options.game.help) {
        fmt::print(
            "Plays the game by script, with no window. The commands are in docs/driver.md.\n\n"
            "usage: tumblewheels-drive [options] SCRIPT    (- for standard input)\n"
            "  --seed N         the seed of all chance (1)\n"
            "  --render         draw, as a window would\n{}",
            app::optionsHelp());
    } else if (invocation->options.game.version) {
        fmt::print("Tumblewheels {}\n", gameVersion());
    } else {
        play(*invocation);
    }
    return 0;
}

}  // namespace
}  // namespace tw::driver

int main(int argc, char** argv) {
    return tw::runProgram("tumblewheels-drive", argc, argv, tw::driver::run);
}
