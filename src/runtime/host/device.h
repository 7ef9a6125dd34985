#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/geometry.h"

namespace tw::inline runtime {

enum class Platform { Linux, Android, Ios, MacOs, Win32, TvOs };

/// What the game may know of the machine. Read once, at start.
struct Device {
    struct Insets {
        double top = 0;
        double left = 0;
        double bottom = 0;
        double right = 0;
    };

    Platform platform = Platform::Linux;
    std::string model;
    std::string architecture;
    std::string id;  ///< stable, and derived for this game alone
    std::string appVersion;
    bool isSimulator = false;  ///< the development environment
    double approximateDpi = 96;
    std::optional<Size> displayInches;  ///< of the whole display, where it reports its size
    Insets safeInsets;                  ///< content units

    /// This machine, reporting itself as `platform`.
    static Device describe(Platform platform, bool isSimulator);

    /// "Linux", "Android", "iPhone OS"...
    std::string_view platformName() const;
};

/// From "linux", "android", "ios" or "macos".
std::optional<Platform> platformNamed(std::string_view name);

std::string_view gameVersion();

/// The memory that the process occupies now, in bytes.
size_t residentMemory();

}  // namespace tw::inline runtime
