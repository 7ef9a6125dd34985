#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/game.h"
#include "runtime/base/result.h"
#include "runtime/engine.h"

namespace tw::app {

/// The exit code for a wrong command line.
inline constexpr int usageError = 2;

/// The command line of the game, which the tools share.
struct Options {
    std::optional<std::filesystem::path> data;
    std::optional<PixelSize> size;
    bool fullscreen = false;
    std::optional<std::string> server;
    Platform platform = Platform::Linux;
    bool develop = false;
    bool help = false;
    bool version = false;
};

Result<Options> parseOptions(std::span<const std::string_view> arguments);

/// One line for each option.
std::string_view optionsHelp();

/// Finds the resources beside the program or where an install put them, and the child's folders under `--data` or in
/// the user's XDG directories.
Engine::Options engineOptions(const Options& options);

/// Takes the server's secrets from the environment.
LaunchSettings launchSettings(const Options& options);

}  // namespace tw::app
