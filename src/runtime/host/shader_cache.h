#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "runtime/render/side_context.h"

namespace tw::inline runtime {

/// The free room that the graphics driver's disk cache is given a folder with. It writes its index through memory
/// mapped from a file, and where the disk then has no room for a page the kernel kills the game outright.
inline constexpr uint64_t shaderCacheRoom = uint64_t{64} << 20;

enum class ShaderCache {
    AsTheUserSays,  ///< the user has set one of Mesa's own variables
    InTheFolder,
    Off,  ///< for this run
};

/// `room` is the free bytes on the folder's disk, absent when nothing can be written there.
ShaderCache chooseShaderCache(bool userChose, std::optional<uint64_t> room);

/// Tells Mesa, before a context is made, where to keep what it compiles: in `folder`, or nowhere when the folder's
/// disk is nearly full or cannot be written. Empty: wherever the driver likes.
void placeShaderCache(const std::filesystem::path& folder);

/// Mesa's writers of its cache on disk in this process, found by the names that it gives their threads. It starts
/// them at the lowest priority there is, where on a busy machine what they write reaches the disk seconds later.
std::shared_ptr<ShaderCacheWriters> shaderCacheWriters();

}  // namespace tw::inline runtime
