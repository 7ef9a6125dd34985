#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "runtime/base/units.h"
#include "runtime/io/files.h"
#include "runtime/render/texture.h"

namespace tw::inline runtime {

/// One texture for each picture file in use.
class TextureCache {
public:
    /// `background`, if given, makes the pixels of the textures for frames that need not wait for them.
    TextureCache(const Files& files, double pixelsPerUnit, BackgroundWork* background = nullptr)
        : files_(files), pixelsPerUnit_(pixelsPerUnit), background_(background) {}

    std::string_view variantSuffix() const;
    Result<std::shared_ptr<LazyTexture>> load(const FilePath& file);

    /// After a frame, of every texture: see `Texture::endTrial`.
    void endTrials();

    /// Counts `time` against the textures that nobody holds, and drops those that have had `grace` of it. Answers
    /// how many it dropped.
    int age(Milliseconds time, Milliseconds grace);

private:
    struct Entry {
        std::shared_ptr<LazyTexture> texture;
        std::shared_ptr<const std::string> content;  ///< only of a file that may change
        Milliseconds unusedFor{};
    };
    /// What the header of a resource, and of its variant, told.
    struct Measured {
        FilePath chosen;  ///< the variant, or the file itself
        PixelSize pixels;
        Size size;
    };

    Result<Entry> loadResource(const FilePath& file);
    Result<Measured> measureResource(const FilePath& file);
    Result<Entry> loadChangeable(const FilePath& file, const Entry* known) const;
    Result<PixelSize> measure(const FilePath& file) const;

    const Files& files_;
    double pixelsPerUnit_;
    BackgroundWork* background_;
    std::map<FilePath, Entry> entries_;
    /// Resources never change, so their measures outlive their textures: a scene opened again finds its pictures
    /// without looking for files and reading their headers.
    std::map<FilePath, Measured> measured_;
};

}  // namespace tw::inline runtime
