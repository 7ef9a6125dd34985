/*
 * Turns the command line and a few environment variables into the settings of a run. parseOptions
 * walks the arguments once: flagNamed is asked first, and a name it does not know goes to setValue
 * together with the argument after it. The first failure ends the walk and is returned in place of
 * the options. From the finished Options, engineOptions works out the window and the folders, and
 * launchSettings the server's settings.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>

#include "runtime/host/resource_folder.h"

namespace tw::app {
namespace {

namespace fs = std::filesystem;

constexpr int smallestSide = 64;
constexpr int largestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number: "640px" stops short of the end and is refused, as are "63"
    // and "8193" for their size.
    if (error != std::errc() || end != text.end() || side < smallestSide || side > largestSide) return std::nullopt;
    return side;
}

std::optional<PixelSize> parseSize(std::string_view text) {
    // The first cross divides: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for
    // the height, which parseSide refuses.
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

// Points into the options given, so the caller sets the flag through it. Null means that the name
// is no flag and must take a value.
bool* flagNamed(std::string_view name, Options& options) {
    if (name == "--fullscreen") return &options.fullscreen;
    if (name == "--develop") return &options.develop;
    if (name == "--help") return &options.help;
    if (name == "--version") return &options.version;
    return nullptr;
}

Status setValue(std::string_view name, std::string_view value, Options& options) {
    if (name == "--data") {
        if (value.empty()) return failure("--data takes a folder");
        options.data = value;
    } else if (name == "--size") {
        options.size = parseSize(value);
        if (!options.size) return failure("--size takes WxH, each from {} to {}", smallestSide, largestSide);
    } else if (name == "--server") {
        if (!value.starts_with("http://") && !value.starts_with("https://")) {
            return failure("--server takes an http or https address");
        }
        // Adds a closing slash only where there is none, so the stored base address always ends in
        // one.
        options.server = fmt::format("{}{}", value, value.ends_with('/') ? "" : "/");
    } else if (name == "--platform") {
        const auto platform = platformNamed(value);
        if (!platform) return failure("--platform takes linux, android, ios or macos");
        options.platform = *platform;
    } else {
        // A stray word ends up here too, as any name that is neither a flag nor one of those
        // above.
        return failure("unknown option \"{}\"; try --help", name);
    }
    return {};
}

// A variable that is set but empty counts as absent.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

/// The XDG directory of that variable, or its usual place in the home folder.
fs::path userFolder(const char* variable, const char* usualPlace) {
    // A relative path is ignored, as the XDG rules ask, and the usual place is taken instead. HOME
    // is needed only then.
    if (const auto folder = environment(variable); folder && folder->starts_with('/')) return *folder;
    const auto home = environment("HOME");
    require(home, "HOME is not set: say with --data where the cars are to be kept");
    return fs::path(*home) / usualPlace;
}

}  // namespace

Result<Options> parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (bool* flag = flagNamed(name, options)) {
            *flag = true;
            continue;
        }
        // Steps past the value, so that the loop does not read it as a name. It is taken as it
        // stands, even if it begins with dashes. A name at the end of the line gets an empty
        // value, which "--data", "--size" and "--server" refuse with their own messages.
        const std::string_view value = ++i < arguments.size() ? arguments[i] : "";
        if (const Status set = setValue(name, value, options); !set) return set.error();
    }
    return options;
}

std::string_view optionsHelp() {
    return "  --data DIR       keep cars, progress and photos under DIR\n"
           "  --size WxH       window size in pixels\n"
           "  --fullscreen     fill the screen\n"
           "  --server URL     base address of the sharing server\n"
           "  --platform NAME  the platform to report: linux, android, ios or macos\n"
           "  --develop        debug lines and the monitor\n"
           "  --help           this text\n"
           "  --version        the version\n";
}

Engine::Options engineOptions(const Options& options) {
    const auto ownFolder = [&](const char* variable, const char* usualPlace) {
        // With "--data", both calls give the same folder, made absolute from the current one, and
        // all four subfolders below stand side by side in it. Without it, what is kept and what is
        // disposable go to separate trees.
        return options.data ? fs::absolute(*options.data) : userFolder(variable, usualPlace) / "tumblewheels";
    };
    const fs::path kept = ownFolder("XDG_DATA_HOME", ".local/share");
    const fs::path disposable = ownFolder("XDG_CACHE_HOME", ".cache");
    return {.window = {.title = "Tumblewheels", .size = options.size, .fullscreen = options.fullscreen},
            .roots = {.resource = findResourceFolder(programFolder(), INSTALLED_RESOURCES),
                      .documents = kept / "documents",
                      .temporary = disposable / "temporary",
                      .caches = disposable / "caches"},
            .photoFolder = kept / "photos",
            .platform = options.platform,
            .develop = options.develop};
}

LaunchSettings launchSettings(const Options& options) {
    LaunchSettings settings{.develop = options.develop};
    // What is not given keeps the default that LaunchSettings came with; the same holds for the
    // two variables below.
    settings.serverUrl = options.server.value_or(settings.serverUrl);
    settings.apiKey = environment("TUMBLEWHEELS_API_KEY").value_or(settings.apiKey);
    settings.digestPrefix = environment("TUMBLEWHEELS_DIGEST_PREFIX").value_or(settings.digestPrefix);
    return settings;
}

}  // namespace tw::app
