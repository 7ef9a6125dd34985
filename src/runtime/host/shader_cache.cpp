#include "runtime/host/shader_cache.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

constexpr std::string_view ownThreads = "/proc/self/task";

std::string firstLineOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

/// Its state letter, or 0 once it has gone.
char stateOf(pid_t thread) {
    // The name, in brackets, may hold anything; the state follows it.
    const std::string stat = firstLineOf(std::filesystem::path(ownThreads) / std::to_string(thread) / "stat");
    const size_t nameEnd = stat.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < stat.size() ? stat[nameEnd + 2] : '\0';
}

/// Of a thread's state as Linux reports it: asleep, or gone. One that writes is running, waiting to run, or waiting
/// for the disk.
bool isResting(char state) {
    return state == 'S' || state == 'Z' || state == 'X' || state == '\0';
}

class ThreadsOfThisProcess final : public ShaderCacheWriters {
public:
    void hurry() override {
        errno = 0;
        const int ownNice = ::getpriority(PRIO_PROCESS, 0);
        if (errno != 0) return;
        for (const pid_t thread : writers()) {
            // Each is refused without the right to raise a priority, and then left as it is.
            if (::sched_getscheduler(thread) != SCHED_OTHER) {
                const sched_param plain{};
                ::sched_setscheduler(thread, SCHED_OTHER, &plain);
            }
            errno = 0;
            const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
            if (errno == 0 && nice > ownNice) ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), ownNice);
        }
    }

    bool areIdle() override {
        return std::ranges::all_of(writers(), [](pid_t thread) { return isResting(stateOf(thread)); });
    }

private:
    std::vector<pid_t> writers() {
        std::vector<pid_t> found;
        std::error_code failed;
        for (std::filesystem::directory_iterator entry(ownThreads, failed), end; !failed && entry != end;
             entry.increment(failed)) {
            const std::string name = entry->path().filename().string();
            const pid_t thread = std::atoi(name.c_str());
            if (thread <= 0) continue;
            // Mesa names them "disk$" and a number, after as much of the program's name as fits.
            const auto [known, isNew] = isWriter_.try_emplace(thread, false);
            if (isNew) known->second = firstLineOf(entry->path() / "comm").find("disk$") != std::string::npos;
            if (known->second) found.push_back(thread);
        }
        return found;
    }

    std::map<pid_t, bool> isWriter_;  ///< by the threads' numbers, which are not given again for a long while
};

}  // namespace

std::shared_ptr<ShaderCacheWriters> shaderCacheWriters() {
    return std::make_shared<ThreadsOfThisProcess>();
}

bool reserveShaderCacheIndex(const std::filesystem::path& folder) {
    const std::filesystem::path index = folder / shaderCacheIndex;
    std::error_code failed;
    std::filesystem::create_directories(index.parent_path(), failed);
    if (failed) return false;
    const int file = ::open(index.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return false;
    struct stat status{};
    // An index of another size is reserved whole as it stands: it is not the game's to cut.
    const bool reserved = ::fstat(file, &status) == 0 &&
                          ::posix_fallocate(file, 0, std::max<off_t>(status.st_size, shaderCacheIndexBytes)) == 0;
    ::close(file);
    return reserved;
}

ShaderCache chooseShaderCache(bool userChose, std::optional<uint64_t> room) {
    if (userChose) return ShaderCache::AsTheUserSays;
    return room && *room >= shaderCacheRoom ? ShaderCache::InTheFolder : ShaderCache::Off;
}

void placeShaderCache(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    switch (chooseShaderCache(userChoseShaderCache(), freeRoom(folder))) {
        case ShaderCache::AsTheUserSays: return;
        case ShaderCache::InTheFolder:
            if (reserveShaderCacheIndex(folder)) {
                ::unsetenv(offVariable);
                ::setenv(folderVariable, folder.c_str(), 1);
                return;
            }
            break;
        case ShaderCache::Off: break;
    }
    ::setenv(offVariable, "true", 1);
}

}  // namespace tw::inline runtime
