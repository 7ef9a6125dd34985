/*
 * Stores and looks up sheet descriptions, built sheets and textures in separate maps, so that
 * levels can reuse them. Sheet descriptions are handed out as pointers into their map, while
 * sheets and textures are handed out as shared owners.
 */
#include "zonecraft/shared_info.h"

namespace tw::zonecraft {

void MyZCSharedInfo::addSheetOptions(const std::string& key, ImageSheet::Options options, FrameIndex frameIndex) {
    sheetOptions_[key] = {std::move(options), std::move(frameIndex)};
}

// The pointer stays valid while others are added, since a std::map does not move its elements.
// Adding the same key again changes what it points to.
const MyZCSharedInfo::SheetInfo* MyZCSharedInfo::getSheetInfo(const std::string& key) const {
    return sheetOptions_.contains(key) ? &sheetOptions_.at(key) : nullptr;
}

const ImageSheet::Options* MyZCSharedInfo::getSheetOptions(const std::string& key) const {
    const SheetInfo* info = getSheetInfo(key);
    return info ? &info->options : nullptr;
}

// An unknown sheet and an unknown frame give the same empty answer.
std::optional<int> MyZCSharedInfo::getFrameIndex(const std::string& key, std::string_view frameName) const {
    const SheetInfo* info = getSheetInfo(key);
    if (!info) return std::nullopt;
    const auto found = info->frameIndex.find(frameName);
    return found == info->frameIndex.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<const ImageSheet> MyZCSharedInfo::getSheet(const std::string& path) const {
    return sheets_.contains(path) ? sheets_.at(path) : nullptr;
}

std::shared_ptr<Texture> MyZCSharedInfo::getTexture(const std::string& path) const {
    return textures_.contains(path) ? textures_.at(path) : nullptr;
}

void MyZCSharedInfo::clearTextures() {
    textures_.clear();
    sheets_.clear();
}

}  // namespace tw::zonecraft
