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

/// Mesa 22.3's index, in the cache's folder: the cache's size in bytes, then 65,536 keys of 20 bytes.
inline constexpr const char* shaderCacheIndex = "mesa_shader_cache/index";
inline constexpr uint64_t shaderCacheIndexBytes = 8 + (uint64_t{1} << 16) * 20;

/// Takes the room on the disk for the whole of the index before Mesa maps it. Mesa only sizes the file, which takes no
/// room for its pages: on a disk that has filled since the start, the first write into a page that was never written
/// would kill the game with SIGBUS, however much room there was when it started. Once the room is taken, no write into
/// the index asks the disk for more, and the files that Mesa writes beside it through plain writes fail harmlessly.
/// False where the room or the file cannot be had.
bool reserveShaderCacheIndex(const std::filesystem::path& folder);

enum class ShaderCache {
    AsTheUserSays,  ///< the user has set one of Mesa's own variables
    InTheFolder,
    Off,  ///< for this run
};

/// `room` is the free bytes on the folder's disk, absent when nothing can be written there.
ShaderCache chooseShaderCache(bool userChose, std::optional<uint64_t> room);

/// Tells Mesa, before a context is made, where to keep what it compiles: in `folder`, or nowhere when the folder's
/// disk is nearly full or cannot be written, or the room for the cache's index cannot be had. Empty: wherever the
/// driver likes.
void placeShaderCache(const std::filesystem::path& folder);

/// Mesa's writers of its cache on disk in this process, found by the names that it gives their threads. It starts
/// them at the lowest priority there is, where on a busy machine what they write reaches the disk seconds later.
std::shared_ptr<ShaderCacheWriters> shaderCacheWriters();

}  // namespace tw::inline runtime
