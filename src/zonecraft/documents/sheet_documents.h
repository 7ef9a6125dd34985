#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/base/made_aside.h"
#include "zonecraft/settings.h"
#include "zonecraft/shared_info.h"

namespace tw::zonecraft {

/// One sprite-sheet document (".pfcs"). A later sheet or animation replaces an earlier one of its name.
class FCSceneNode {
public:
    /// Stays empty, with a console line, when the file is not found.
    FCSceneNode(const ZCSettings& settings, const std::string& sceneFile);
    /// Of a document's text. It touches nothing else, and so may be made on any thread.
    explicit FCSceneNode(std::string_view text);

    // Null or nothing when the document lacks it.
    ZCDictionary* infoForSpriteNamed(const std::string& spriteName, const std::string& sheetName);
    std::optional<ImageSheet::Options> frameTableForSheetNamed(const std::string& sheetName);
    ZCDictionary* infoForSheetNamed(const std::string& sheetName);
    const ZCDictionary* infoForAnimationNamed(const std::string& animName) const;

private:
    ZCDictionary* spritesOf(const std::string& sheetName);

    std::map<std::string, ZCDictionary> sheets_;
    std::map<std::string, ZCDictionary> animations_;
};

/// Reads each sprite-sheet document once, from the images folder in force when its name is first used.
/// A failed lookup prints a line and answers null. The entries last until `clearInfo`.
class FCDocumentLoader {
public:
    FCDocumentLoader(const ZCSettings& settings, MyZCSharedInfo& shared) : settings_(settings), shared_(shared) {}

    FCSceneNode& sceneNodeForFCDocument(const std::string& document);
    /// Starts reading a document of that images folder on a thread of its own, so that its first use there takes it
    /// finished. Only the file is read here.
    void prefetch(const std::string& imagesFolder, const std::string& document);

    ZCDictionary* dictionaryForSpriteNamed(const std::string& spriteName, const std::string& sheetName,
                                           const std::string& document);
    const ZCDictionary* dictionaryForSheetNamed(const std::string& sheetName, const std::string& document);
    const ZCDictionary* dictionaryForAnimationNamed(const std::string& animName, const std::string& document);
    /// Also puts the sheet's frame index into the shared caches.
    const ImageSheet::Options* sheetOptionsForImageNamed(const std::string& sheetName, const std::string& document);

    void clearInfo() {
        scenes_.clear();
        reading_.clear();
    }

private:
    const ZCSettings& settings_;
    MyZCSharedInfo& shared_;
    std::map<std::string, FCSceneNode> scenes_;
    /// By images folder and document, until their first use takes them.
    std::map<std::pair<std::string, std::string>, std::unique_ptr<MadeAside<FCSceneNode>>> reading_;
};

}  // namespace tw::zonecraft
