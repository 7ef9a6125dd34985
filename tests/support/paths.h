#pragma once

#include <filesystem>

namespace tw::test {

/// Holds the programs and the baked assets/, so it is the game's resource directory.
std::filesystem::path buildFolder();

/// tests/ of the source tree, for fixtures and scripts.
std::filesystem::path testsFolder();

/// A new, empty folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace tw::test
