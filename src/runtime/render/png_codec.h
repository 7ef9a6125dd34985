#pragma once

#include <string>
#include <string_view>

#include "runtime/io/files.h"
#include "runtime/render/bitmap.h"

namespace tw::inline runtime {

/// How many bytes of a file `measurePng` needs.
inline constexpr size_t pngHeaderSize = 24;

/// The size that the start of a PNG file declares. A giant one is a failure.
Result<PixelSize> measurePng(std::string_view header);
/// The same for a whole file, which is also checked for damage, at a fraction of the cost of decoding it.
Result<PixelSize> verifyPng(std::string_view file);

Result<Bitmap> decodePng(std::string_view file);
Result<Bitmap> readPng(const Files& files, const FilePath& file);
Result<std::string> encodePng(const Bitmap& bitmap);

}  // namespace tw::inline runtime
