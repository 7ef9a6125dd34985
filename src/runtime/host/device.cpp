/*
 * Describes the machine and the running process from what Linux offers: `uname`, the machine id
 * file and `/proc`. `describe` gathers the values into a `Device` with a hashed id, while the
 * platform is the caller's choice, not detected.
 */
#include "runtime/host/device.h"

#include <fstream>

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "runtime/io/digest.h"

namespace tw::inline runtime {
namespace {

/// The machine's own id must not leave it, so it is hashed with a word of this game's.
std::string deriveDeviceId(std::string_view hostName) {
    // Stays empty when the file is missing or empty, and the host name is hashed instead; the id
    // then changes with that name. Of the 128 hex digits of the hash the first 32 are kept.
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    return sha512Hex(fmt::format("tumblewheels device {}", machineId.empty() ? hostName : machineId)).substr(0, 32);
}

}  // namespace

Device Device::describe(Platform platform, bool isSimulator) {
    utsname system{};
    uname(&system);
    return {.platform = platform,
            .model = "Desktop",
            .architecture = system.machine,
            .id = deriveDeviceId(system.nodename),
            .appVersion = std::string(gameVersion()),
            .isSimulator = isSimulator};
}

std::string_view Device::platformName() const {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::Ios: return "iPhone OS";
        case Platform::MacOs: return "Mac OS X";
        case Platform::Win32: return "Win";
        case Platform::TvOs: return "tvOS";
        case Platform::Linux: break;
    }
    return "Linux";
}

// Matches exact lower-case names only; Win32 and TvOs have none here and cannot be chosen this
// way.
std::optional<Platform> platformNamed(std::string_view name) {
    if (name == "linux") return Platform::Linux;
    if (name == "android") return Platform::Android;
    if (name == "ios") return Platform::Ios;
    if (name == "macos") return Platform::MacOs;
    return std::nullopt;
}

std::string_view gameVersion() {
    return GAME_VERSION;
}

size_t residentMemory() {
    size_t allPages = 0;
    size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages: 5000 resident pages of 4096 bytes give 20480000. If it cannot be
    // read, the result is 0.
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace tw::inline runtime
