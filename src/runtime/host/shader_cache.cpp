#include "runtime/host/shader_cache.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <system_error>

#include <sys/statvfs.h>
#include <unistd.h>

namespace tw::inline runtime {
namespace {

constexpr const char* folderVariable = "MESA_SHADER_CACHE_DIR";
constexpr const char* offVariable = "MESA_SHADER_CACHE_DISABLE";

/// Read once, before the game sets any of them itself: a second window in the same process must not take the
/// game's own settings for the user's.
bool userChoseShaderCache() {
    static const bool chose = [] {
        constexpr std::array variables{folderVariable, "MESA_GLSL_CACHE_DIR", offVariable, "MESA_GLSL_CACHE_DISABLE"};
        return std::ranges::any_of(variables, [](const char* variable) { return std::getenv(variable) != nullptr; });
    }();
    return chose;
}

std::optional<uint64_t> freeRoom(const std::filesystem::path& folder) {
    struct statvfs disk{};
    if (::access(folder.c_str(), W_OK | X_OK) != 0 || ::statvfs(folder.c_str(), &disk) != 0) return std::nullopt;
    return uint64_t{disk.f_bavail} * disk.f_frsize;
}

}  // namespace

ShaderCache chooseShaderCache(bool userChose, std::optional<uint64_t> room) {
    if (userChose) return ShaderCache::AsTheUserSays;
    return room && *room >= shaderCacheRoom ? ShaderCache::InTheFolder : ShaderCache::Off;
}

void placeShaderCache(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    switch (chooseShaderCache(userChoseShaderCache(), freeRoom(folder))) {
        case ShaderCache::AsTheUserSays: return;
        case ShaderCache::InTheFolder:
            ::unsetenv(offVariable);
            ::setenv(folderVariable, folder.c_str(), 1);
            return;
        case ShaderCache::Off: ::setenv(offVariable, "true", 1); return;
    }
}

}  // namespace tw::inline runtime
