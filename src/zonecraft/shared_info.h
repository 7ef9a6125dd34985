#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/group.h"
#include "runtime/render/image_sheet.h"
#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

/// The level runtime's caches. A lookup of what was never stored answers null or nothing.
class MyZCSharedInfo {
public:
    /// Frame name to frame number, from 1.
    using FrameIndex = std::map<std::string, int, std::less<>>;

    struct SheetInfo {
        ImageSheet::Options options;
        FrameIndex frameIndex;
    };

    /// A sprite that a layer or batch of the deferred form did not build.
    struct DeferredSprite {
        ZCDictionary info;
        Handle<Group> parent;
    };

    // The key is a document's name followed directly by a sheet's. These are kept for the whole run.
    void addSheetOptions(const std::string& key, ImageSheet::Options options, FrameIndex frameIndex);
    const SheetInfo* getSheetInfo(const std::string& key) const;
    const ImageSheet::Options* getSheetOptions(const std::string& key) const;
    std::optional<int> getFrameIndex(const std::string& key, std::string_view frameName) const;

    // By image path.
    void addSheet(const std::string& path, std::shared_ptr<const ImageSheet> sheet) {
        sheets_[path] = std::move(sheet);
    }
    std::shared_ptr<const ImageSheet> getSheet(const std::string& path) const;
    /// Holds a preloaded texture, so that it stays ready to draw.
    void addTexture(const std::string& path, std::shared_ptr<Texture> texture) { textures_[path] = std::move(texture); }
    std::shared_ptr<Texture> getTexture(const std::string& path) const;
    /// Lets go of the textures and the image sheets. Those still shown last as long as their images.
    void clearTextures();

    void addDynamicLoadedSprite(ZCDictionary info, Group& parent) { deferred_.push_back({std::move(info), parent}); }
    const std::vector<DeferredSprite>& getAllSprites() const { return deferred_; }

private:
    std::map<std::string, SheetInfo> sheetOptions_;
    std::map<std::string, std::shared_ptr<const ImageSheet>> sheets_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::vector<DeferredSprite> deferred_;
};

}  // namespace tw::zonecraft
