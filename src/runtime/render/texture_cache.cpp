/*
 * Shares one texture per picture file. A resource is measured by its header alone and, once
 * cached, is returned without touching the disk; other files are read on every load and get a new
 * texture when their bytes have changed. Entry::content tells the two kinds apart, being null for
 * resources. Textures that only the cache still holds are aged and dropped, while measured_ is
 * kept.
 */
#include "runtime/render/texture_cache.h"

#include <fstream>

#include "runtime/render/png_codec.h"

namespace tw::inline runtime {
namespace {

struct Variant {
    std::string_view suffix;
    double fromPixelsPerUnit;
};

constexpr Variant variants[] = {{"@ipad", 0.7496}, {"@other", 0.2}};

FilePath withSuffix(FilePath file, std::string_view suffix) {
    file.name.insert(std::min(file.name.rfind('.'), file.name.size()), suffix);
    return file;
}

}  // namespace

std::string_view TextureCache::variantSuffix() const {
    for (const Variant& variant : variants) {
        if (pixelsPerUnit_ >= variant.fromPixelsPerUnit) return variant.suffix;
    }
    return {};
}

Result<std::shared_ptr<LazyTexture>> TextureCache::load(const FilePath& file) {
    const auto found = entries_.find(file);
    const Entry* known = found == entries_.end() ? nullptr : &found->second;
    if (known && !known->content) return known->texture;

    auto entry = file.base == Directory::Resource ? loadResource(file) : loadChangeable(file, known);
    if (!entry) return failure("cannot load the picture {}: {}", file.name, entry.error().reason);
    return (entries_[file] = std::move(*entry)).texture;
}

Result<TextureCache::Entry> TextureCache::loadResource(const FilePath& file) {
    const auto measured = measureResource(file);
    if (!measured) return measured.error();
    const auto& [chosen, pixels, size] = *measured;
    // The source reads the pixels later through a reference to the Files object, which must
    // therefore outlive the texture. With 0.5 pixels per unit, a width of 200 and a variant 100
    // pixels wide, the expected zoom is 0.5 * 200 / 100 = 1.
    return Entry{std::make_shared<LazyTexture>(LazyTexture::Options{
        .size = size,
        .pixelSize = pixels,
        .label = file.name,
        .expectedZoom = pixelsPerUnit_ * size.width / pixels.width,
        .source = [&files = files_, chosen] { return readPng(files, chosen); },
        .background = background_,
    })};
}

Result<TextureCache::Measured> TextureCache::measureResource(const FilePath& file) {
    if (const auto known = measured_.find(file); known != measured_.end()) return known->second;
    const FilePath variant = withSuffix(file, variantSuffix());
    const FilePath chosen = files_.isFile(variant) ? variant : file;
    const auto pixels = measure(chosen);
    if (!pixels) return pixels.error();

    // The size comes from the plain file even when a variant is chosen, so the choice does not
    // alter the layout. The variant's own pixels serve only if the plain file cannot be measured.
    const Size size = (chosen == file ? *pixels : measure(file).valueOr(*pixels)).toSize();
    return measured_.emplace(file, Measured{chosen, *pixels, size}).first->second;
}

// Such a file may come from a stranger, and may be rewritten or deleted before it is first drawn.
Result<TextureCache::Entry> TextureCache::loadChangeable(const FilePath& file, const Entry* known) const {
    auto read = files_.read(file);
    if (!read) return read.error();
    if (known && *known->content == *read) return *known;
    const auto pixels = verifyPng(*read);
    if (!pixels) return pixels.error();

    const auto content = std::make_shared<const std::string>(std::move(*read));
    const LazyTexture::Options options{.size = pixels->toSize(),
                                       .pixelSize = *pixels,
                                       .label = file.name,
                                       .source = [content] { return decodePng(*content); },
                                       .background = background_};
    return Entry{std::make_shared<LazyTexture>(options), content};
}

Result<PixelSize> TextureCache::measure(const FilePath& file) const {
    const auto path = files_.resolve(file);
    if (!path) return path.error();
    std::ifstream stream(*path, std::ios::binary);
    if (!stream) return failure("there is no such file");
    std::string header(pngHeaderSize, '\0');
    stream.read(header.data(), pngHeaderSize);
    // Cuts off the zero padding that a file shorter than the header leaves in the buffer.
    header.resize(stream.gcount());
    return measurePng(header);
}

void TextureCache::endTrials() {
    for (auto& [file, entry] : entries_) entry.texture->endTrial();
}

int TextureCache::age(Milliseconds time, Milliseconds grace) {
    int dropped = 0;
    for (auto each = entries_.begin(); each != entries_.end();) {
        Entry& entry = each->second;
        // A count of 1 is the cache's own pointer. With steps of 400 ms and a grace of 1000 ms the
        // counter reads 400, 800, 1200, and the third call drops the texture; a holder seen in
        // between sets it back to 0.
        const bool isUnused = entry.texture.use_count() == 1;
        entry.unusedFor = isUnused ? entry.unusedFor + time : Milliseconds{};
        const bool drops = isUnused && entry.unusedFor >= grace;
        dropped += drops ? 1 : 0;
        each = drops ? entries_.erase(each) : std::next(each);
    }
    return dropped;
}

}  // namespace tw::inline runtime
