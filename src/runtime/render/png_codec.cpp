/*
 * Converts between PNG data and bitmaps through libpng, and checks files without decoding them.
 * The size comes from fixed offsets in the header, and the damage check walks the chunks comparing
 * checksums, leaving the pixels compressed. Decoding measures first, so a refused size fails
 * before a bitmap is allocated for it.
 */
#include "runtime/render/png_codec.h"

#include <png.h>
#include <zlib.h>

namespace tw::inline runtime {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
/// A chunk is its length, its type, its data and its checksum; all but the data are one field long.
constexpr size_t field = 4;

// PNG numbers are big-endian. The caller must make sure that four bytes follow the offset.
uint32_t numberAt(std::string_view bytes, size_t offset) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

}  // namespace

Result<PixelSize> measurePng(std::string_view header) {
    // The signature takes 8 bytes and the chunk length 4, so the type is at 12, the width at 16
    // and the height at 20, which ends at byte 24.
    constexpr size_t typeOffset = signature.size() + field;
    if (header.size() < pngHeaderSize || !header.starts_with(signature) || header.substr(typeOffset, field) != "IHDR") {
        return failure("not a PNG picture");
    }
    const uint32_t width = numberAt(header, typeOffset + field);
    const uint32_t height = numberAt(header, typeOffset + 2 * field);
    PixelSize size{static_cast<int>(width), static_cast<int>(height)};
    if (!Bitmap::isSane(size)) return failure("a picture of {} x {} pixels is refused", width, height);
    return size;
}

Result<PixelSize> verifyPng(std::string_view file) {
    auto size = measurePng(file);
    if (!size) return size;

    bool hasPixels = false;
    for (auto rest = file.substr(signature.size()); rest.size() >= 3 * field;) {
        const size_t length = numberAt(rest, 0);
        // The loop condition keeps this subtraction from wrapping, whereas adding to a huge
        // declared length could overflow a 32-bit `size_t`.
        if (length > rest.size() - 3 * field) break;
        // The checksum covers type and data but not the length. With 13 bytes of data the chunk is
        // 17 long, its checksum is at 21 and the next chunk starts at 25.
        const std::string_view chunk = rest.substr(field, field + length);
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
        if (checksum != numberAt(rest, field + chunk.size())) break;
        // An end before any pixel data counts as damage, and so does running out of chunks. Bytes
        // after the end chunk are not looked at.
        if (chunk.starts_with("IEND") && hasPixels) return size;
        hasPixels |= chunk.starts_with("IDAT");
        rest.remove_prefix(3 * field + length);
    }
    return failure("the PNG picture is damaged");
}

Result<Bitmap> decodePng(std::string_view file) {
    const auto size = measurePng(file);
    if (!size) return size.error();

    Bitmap bitmap(*size);
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        // The format must be set between the two calls, as the first fills in the file's own and
        // the second converts to what it finds here.
        image.format = PNG_FORMAT_RGBA;
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        if (png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr)) return bitmap;
    }
    return failure("the PNG picture is damaged: {}", std::string_view(image.message));
}

Result<Bitmap> readPng(const Files& files, const FilePath& file) {
    const auto content = files.read(file);
    return content ? decodePng(*content) : content.error();
}

Result<std::string> encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width()),
                    .height = static_cast<png_uint_32>(bitmap.height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the buffer. Writing replaces `length` with the bytes really used,
    // and the rest is cut off below.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(length, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &length, false, bitmap.pixels().data(), 0, nullptr)) {
        return failure("cannot encode the picture: {}", std::string_view(image.message));
    }
    return file.substr(0, length);
}

}  // namespace tw::inline runtime
