#pragma once

#include <filesystem>

namespace tw::inline runtime {

/// The folder of the running program, with every link resolved.
std::filesystem::path programFolder();

/// Where the resources of a program in `programFolder` lie: beside it, as in a build folder, or else at `installed`,
/// relative to it, as an install lays them out (bin/ and share/games/... under one prefix, which may move as a whole).
/// A place counts only when it holds assets/. With neither, the program's own folder, so that the first picture that
/// cannot be found names what is missing.
std::filesystem::path findResourceFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installed);

}  // namespace tw::inline runtime
