/*
 * Parses an SVG document once with librsvg and draws it anew with Cairo for each PNG file wanted.
 * Each drawing is converted from Cairo's pixel layout to plain RGBA bytes and written by libpng.
 * Failures along the way become std::runtime_error, and smart pointers free the C objects on every
 * path.
 */
#include "rasterise.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <png.h>

namespace tw::baker {
namespace {

// The release function is part of the type, so the deleter holds no state. std::unique_ptr does
// not call it for null.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

using Document = std::unique_ptr<RsvgHandle, Releaser<g_object_unref>>;
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Painter = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;

// Takes ownership of the error, which may be null. The exception copies the message before the
// error is freed.
[[noreturn]] void raise(GError* error) {
    const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
    throw std::runtime_error(owned ? owned->message : "cannot be drawn");
}

Document parse(const std::string& text) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!document) raise(error);
    return document;
}

Surface draw(RsvgHandle& document, int width, int height) {
    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(&document, &viewport.width, &viewport.height)) {
        throw std::runtime_error("has no size in pixels");
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Painter painter(cairo_create(surface.get()));
    // Scales each axis by itself: a document of 200 by 100 drawn at 400 by 400 is stretched 2
    // times across and 4 times down.
    cairo_scale(painter.get(), width / viewport.width, height / viewport.height);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(&document, painter.get(), &viewport, &error)) raise(error);
    // Cairo may still hold back drawing, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    return surface;
}

/// From Cairo's premultiplied words to PNG's straight bytes.
std::vector<std::uint8_t> straightRgba(std::span<const std::uint32_t> pixels) {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    auto next = bytes.begin();
    for (const std::uint32_t pixel : pixels) {
        // Alpha sits in the top byte of the word, and shifting finds the colours whatever the
        // machine's byte order. Half the alpha is added to round: red 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. Alpha 0 must skip the division.
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t value = (pixel >> shift) & 0xff;
            *next++ = static_cast<std::uint8_t>(alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
        }
        *next++ = static_cast<std::uint8_t>(alpha);
    }
    return bytes;
}

void save(cairo_surface_t& surface, const PngFile& file) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(&surface));
    // Treats the image as one run of words, which holds because rows of 4-byte pixels need no
    // padding in Cairo.
    const auto bytes = straightRgba({pixels, static_cast<std::size_t>(file.width) * file.height});
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(file.width),
                    .height = static_cast<png_uint_32>(file.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};  // unfiltered rows, which are also the quickest to load
    // A row stride of 0 lets libpng work it out from the width.
    if (!png_image_write_to_file(&image, file.path.c_str(), 0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
}

}  // namespace

void rasterise(const std::string& document, const std::vector<PngFile>& files) {
    const Document parsed = parse(document);
    // A failure ends the loop, but files already written stay on disk.
    for (const PngFile& file : files) save(*draw(*parsed, file.width, file.height), file);
}

}  // namespace tw::baker
