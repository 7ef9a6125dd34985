/*
 * Finds files for all loaded levels and remembers what has been learned of them. Paths are built
 * by putting a configured subfolder before a name, and documents and images are then requested
 * from the engine. Image sizes are cached here, and main layers are held through handles, so an
 * entry may outlive its layer and is filtered out on reading.
 */
#include "zonecraft/settings.h"

#include <array>

#include "runtime/engine.h"
#include "zonecraft/nodes/layer.h"

namespace tw::zonecraft {

namespace {

// An empty folder must add no slash: "" with "a.png" stays "a.png", not "/a.png".
std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

bool isFirstGeneration(const Device& device) {
    constexpr std::array architectures{"iPhone1,1", "iPhone1,2", "iPhone2,1", "iPod1,1", "iPod2,1"};
    if (device.model != "iPhone" && device.model != "iPod touch") return device.model == "myTouch";
    return std::ranges::find(architectures, device.architecture) != architectures.end();
}

}  // namespace

std::string ZonecraftSettings::imageFileWithFolder(const std::string& imageFile) const {
    return inFolder(imagesSubfolder, imageFile);
}

void ZonecraftSettings::zc_addToDirectorGroup(DisplayObject& object) const {
    if (directorGroup) directorGroup->insert(object);
}

std::optional<std::string> ZCSettings::readDocument(const std::string& folder, const std::string& name) const {
    // The folder's own copy wins over one of the same name at the top.
    for (const std::string& path : {inFolder(folder, name), name}) {
        if (auto text = engine_.files.read({path, resourceDir})) return std::move(*text);
    }
    return std::nullopt;
}

std::vector<ZCLayer*> ZCSettings::allZCMainLayers() const {
    return liveObjects(mainLayers_);
}

void ZCSettings::addZCMainLayer(ZCLayer& layer) {
    // Those that went with their scene were never taken off.
    std::erase_if(mainLayers_, std::logical_not());
    mainLayers_.emplace_back(layer);
}

void ZCSettings::removeZCMainLayer(const ZCLayer& layer) {
    const auto first = std::ranges::find(mainLayers_, &layer, &Handle<ZCLayer>::get);
    if (first != mainLayers_.end()) mainLayers_.erase(first);
}

// A failed load stores nothing, so the next call for that name tries again.
std::optional<Size> ZCSettings::sizeForImageFile(const std::string& imageFile) {
    if (!imageSizes_.contains(imageFile)) {
        const auto texture = engine_.graphics.loadTexture({imageFile, resourceDir});
        if (!texture) return std::nullopt;
        imageSizes_[imageFile] = (*texture)->size();
    }
    return imageSizes_[imageFile];
}

bool ZCSettings::zc_fileExists(const std::string& name) const {
    return static_cast<bool>(engine_.graphics.loadTexture(name));
}

// On a first-generation device the bare name is the fallback when the subfolder lacks the image.
// Elsewhere the plain path is returned unchecked if no "-hd" form is used.
ZCSettings::CorrectedImage ZCSettings::correctedImageFileAndTextureRect(const std::string& imageFile) const {
    const std::string plain = folders.imageFileWithFolder(imageFile);
    if (isFirstGeneration(engine_.device)) return {zc_fileExists(plain) ? plain : imageFile};

    std::string sharp = plain;
    // The suffix goes before the last dot: "a.png" becomes "a-hd.png". Without a dot, rfind gives
    // npos, which min turns into the end of the string.
    sharp.insert(std::min(sharp.rfind('.'), sharp.size()), "-hd");
    return enableRetina && zc_fileExists(sharp) ? CorrectedImage{sharp, 2} : CorrectedImage{plain};
}

}  // namespace tw::zonecraft
