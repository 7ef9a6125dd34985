/*
 * Finds the running program's folder through Linux's /proc, and chooses the folder of its
 * resources by which one holds assets.
 */
#include "runtime/host/resource_folder.h"

namespace tw::inline runtime {
namespace {

bool holdsAssets(const std::filesystem::path& folder) {
    // With an error code to fill, a folder that cannot be read counts as holding none, instead of
    // throwing.
    std::error_code unreadable;
    return std::filesystem::is_directory(folder / "assets", unreadable);
}

}  // namespace

std::filesystem::path programFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::filesystem::path findResourceFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installed) {
    const auto installedFolder = (programFolder / installed).lexically_normal();
    return !holdsAssets(programFolder) && holdsAssets(installedFolder) ? installedFolder : programFolder;
}

}  // namespace tw::inline runtime
