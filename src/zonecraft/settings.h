#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/group.h"
#include "runtime/io/files.h"

namespace tw::inline runtime {
class Engine;
}

namespace tw::zonecraft {

class ZCLayer;

/// Where files are looked for first. An empty folder is none. `Level::setLevelPath` replaces all of it.
struct ZonecraftSettings {
    std::string imagesSubfolder = "assets/levels/sprites";  ///< sprite-sheet documents and their images
    std::string levelsSubfolder = "assets/levels";
    Handle<Group> directorGroup;

    std::string imageFileWithFolder(const std::string& imageFile) const;
    /// Does nothing while there is no director group.
    void zc_addToDirectorGroup(DisplayObject& object) const;
};

/// What all loaded levels share.
class ZCSettings {
public:
    struct CorrectedImage {
        std::string path;
        int textureRectMultiplier = 1;
    };

    static constexpr Size levelDeviceSize{480, 320};
    static constexpr Vec2 convertRatio{1, 1};

    explicit ZCSettings(Engine& engine) : engine_(engine) {}

    ZonecraftSettings folders;
    Directory resourceDir = Directory::Resource;  ///< of the last loader made
    bool enableRetina = true;

    /// The text of a document, from `folder` or else from the top of the resource directory.
    std::optional<std::string> readDocument(const std::string& folder, const std::string& name) const;

    /// Of the live loaders, the oldest first.
    std::vector<ZCLayer*> allZCMainLayers() const;
    void addZCMainLayer(ZCLayer& layer);
    void removeZCMainLayer(const ZCLayer& layer);

    /// Absent for an image that cannot be had. Each is measured once.
    std::optional<Size> sizeForImageFile(const std::string& imageFile);
    /// Whether the resources hold an image of that name that loads.
    bool zc_fileExists(const std::string& name) const;
    /// The "-hd" form of an image where there is one and the device can take it.
    CorrectedImage correctedImageFileAndTextureRect(const std::string& imageFile) const;

    /// Counts from 1.
    int newSpriteNumber() { return ++newSpriteCreated_; }

private:
    Engine& engine_;
    std::vector<Handle<ZCLayer>> mainLayers_;
    std::map<std::string, Size> imageSizes_;
    int newSpriteCreated_ = 0;
};

}  // namespace tw::zonecraft
