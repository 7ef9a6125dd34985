#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/log/logger.h"
#include "runtime/base/made_aside.h"
#include "runtime/display/group.h"
#include "runtime/display/sprite.h"
#include "runtime/render/graphics.h"

namespace tw::inline frame {

/// An image at its registered size, which remembers both.
class RegistryImage : public ImageRect {
public:
    RegistryImage(Parent parent, const std::string& path, Size info)
        : ImageRect(parent, FilePath(path), info), path_(path), info_(info) {}

    const std::string& path() const { return path_; }
    Size info() const { return info_; }

    /// A fresh image of the same file: nothing that was done to this one is copied.
    RegistryImage& clone(Group& parent) const { return parent.add<RegistryImage>(path_, info_); }

private:
    std::string path_;
    Size info_;
};

/// The registered size of each image among the resources, by its path.
using ImageSizes = std::map<std::string, Size, std::less<>>;

/// Knows the size of every image among the resources, whichever variant of its file the screen calls for.
/// Paths are matched exactly as they are spelled.
class ImageRegistry {
public:
    /// The table is large: parsing it would hold up the frame that builds the first scene.
    using SizesAside = MadeAside<Result<ImageSizes>>;

    /// Reads the table of sizes here, and parses it on a thread of its own.
    static std::unique_ptr<SizesAside> readSizesAside(const Files& files);

    /// With the table that `readSizesAside` began, which it waits for; without one, the table is read now.
    ImageRegistry(const Files& files, Graphics& graphics, const Logger& log, SizesAside* sizes = nullptr);

    /// Throws for a path that is not registered: nothing is drawn at a guessed size.
    RegistryImage& newImageRect(Group& parent, std::string_view path) const;
    /// Throws in the same way.
    Size sizeOf(std::string_view path) const;
    std::optional<Size> getImageInfo(std::string_view path) const;

    /// The sheet of a ".png" resource, cut by the ".json" record beside it. Each is made once.
    std::shared_ptr<const ImageSheet> getSheet(const std::string& sheetPath);
    /// Starts parsing the record of such a sheet on a thread of its own, for `getSheet` to take finished. Only the
    /// file is read here.
    void prefetchSheet(const std::string& sheetPath);
    ImageRect& createSingleImageFromSheet(Group& parent, std::string_view frameName, const std::string& sheetPath);
    /// The same by the path of the record, in any directory, and with nothing cached.
    ImageRect& createImageFrame(Group& parent, std::string_view frameName, const FilePath& record) const;
    /// An animated image by name. The game has none, so callers fall back on their still picture.
    Sprite* createImage(Group& /*parent*/, std::string_view /*name*/) const { return nullptr; }

    /// Lets go of the cached sheets, but not of how they are cut; images that show them keep them.
    void clearLazyLoadedImageSheet() { sheets_.clear(); }

private:
    std::shared_ptr<const ImageSheet> loadSheet(const FilePath& either) const;
    /// How the sheet is cut, by its record, which throws if it cannot be read.
    ImageSheet::Options readCut(const FilePath& either) const;
    /// Read, or taken from those read ahead, the first time.
    const ImageSheet::Options& cutOf(const std::string& sheetPath);

    const Files& files_;
    Graphics& graphics_;
    ImageSizes sizes_;
    std::map<std::string, std::shared_ptr<const ImageSheet>> sheets_;
    /// How each sheet met so far is cut, kept when its sheet is let go: the editor's records alone take some
    /// milliseconds to parse again each time it opens.
    std::map<std::string, ImageSheet::Options> cuts_;
    /// Records being parsed aside, until `getSheet` takes them; each waits for its thread when it goes.
    std::map<std::string, std::unique_ptr<MadeAside<ImageSheet::Options>>> records_;
};

}  // namespace tw::inline frame
