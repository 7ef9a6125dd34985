/*
 * Turns sprite-sheet documents into dictionaries keyed by name, and answers lookups of sprites,
 * sheets, animations and frame tables from them. The loader's lookups all pass through
 * `sceneNodeForFCDocument`, which takes a scene already held, or one prefetched, or else reads the
 * file. Scenes then stay in `scenes_` until `clearInfo`, so pointers into them last no longer than
 * that. Frame tables are built from a scene once per document and sheet, and are kept in the
 * shared caches together with an index from frame name to number.
 */
#include "zonecraft/documents/sheet_documents.h"

#include "runtime/base/console.h"

namespace tw::zonecraft {

namespace {

// Copies the entries, since the parsed root they come from is a local of the constructor and is
// gone once that returns.
std::map<std::string, ZCDictionary> byName(const std::vector<const ZCDictionary*>& entries, std::string_view nameKey) {
    std::map<std::string, ZCDictionary> named;
    for (const ZCDictionary* entry : entries) named[entry->stringForKey(nameKey)] = *entry;
    return named;
}

}  // namespace

FCSceneNode::FCSceneNode(const ZCSettings& settings, const std::string& sceneFile) {
    const auto text = settings.readDocument(settings.folders.imagesSubfolder, sceneFile);
    if (!text) {
        printLine("ZONECRAFT ERROR: Framecraft Document {} was not found.", sceneFile);
        // Both maps stay empty, so every lookup in this node answers null. The loader keeps such a
        // node too, and does not try the file again before `clearInfo`.
        return;
    }
    *this = FCSceneNode(*text);
}

FCSceneNode::FCSceneNode(std::string_view text) {
    const auto root = ZCDictionary::fromText(text);
    sheets_ = byName(root.dictsForKey("SHEETS_INFO"), "SheetName");
    animations_ = byName(root.dictsForKey("FC_ANIMATIONS_LIST"), "UniqueName");
}

ZCDictionary* FCSceneNode::infoForSheetNamed(const std::string& sheetName) {
    return sheets_.contains(sheetName) ? &sheets_.at(sheetName) : nullptr;
}

const ZCDictionary* FCSceneNode::infoForAnimationNamed(const std::string& animName) const {
    return animations_.contains(animName) ? &animations_.at(animName) : nullptr;
}

// A sheet that is absent and one without sprite info end alike: one console line and null.
ZCDictionary* FCSceneNode::spritesOf(const std::string& sheetName) {
    ZCDictionary* sheet = infoForSheetNamed(sheetName);
    ZCDictionary* sprites = sheet ? sheet->dictForKey("Sheet_Sprites_Info") : nullptr;
    if (!sprites) printLine("Could not find sheet named {}", sheetName);
    return sprites;
}

ZCDictionary* FCSceneNode::infoForSpriteNamed(const std::string& spriteName, const std::string& sheetName) {
    ZCDictionary* sprites = spritesOf(sheetName);
    if (!sprites) return nullptr;
    ZCDictionary* entry = sprites->dictForKey(spriteName);
    if (!entry) printLine("Info for sprite named {} could not be found in sheet named {}", spriteName, sheetName);
    return entry;
}

std::optional<ImageSheet::Options> FCSceneNode::frameTableForSheetNamed(const std::string& sheetName) {
    const ZCDictionary* sprites = spritesOf(sheetName);
    if (!sprites) return std::nullopt;
    // The sheet is not null here, because `spritesOf` has just found it under the same name.
    ImageSheet::Options options{.contentSize = infoForSheetNamed(sheetName)->sizeForKey("NpotSize")};
    for (const std::string& name : sprites->allKeys()) {
        const ZCDictionary* entry = sprites->dictForKey(name);
        const ZCDictionary* texture = entry ? entry->dictForKey("TextureProperties") : nullptr;
        // A skipped entry takes no place in `frames`, so the numbers later counted from that list
        // have no gap.
        if (!texture) continue;
        const auto [origin, size] = texture->rectForKey("Frame");
        options.frames.push_back({origin.x, origin.y, size.width, size.height, texture->stringForKey("Name")});
    }
    return options;
}

FCSceneNode& FCDocumentLoader::sceneNodeForFCDocument(const std::string& document) {
    // Scenes are kept by document name alone. A name already used answers with the same scene even
    // after the images folder has changed.
    if (const auto known = scenes_.find(document); known != scenes_.end()) return known->second;
    // The folder is part of this key, so a document prefetched for another folder is not taken by
    // mistake.
    const auto read = reading_.find({settings_.folders.imagesSubfolder, document});
    if (read == reading_.end()) return scenes_.try_emplace(document, settings_, document).first->second;
    // The node is taken out before the erase, which destroys the object that made it. References
    // into a `std::map` survive later insertions, so callers may hold the returned scene while
    // others load.
    auto node = read->second->take();
    reading_.erase(read);
    return scenes_.emplace(document, std::move(node)).first->second;
}

// The file is read on the calling thread and only the parsing is handed over, so `settings_` is
// not used from the other thread. A second request for the same folder and document does nothing
// while the first is still waiting to be taken.
void FCDocumentLoader::prefetch(const std::string& imagesFolder, const std::string& document) {
    std::pair key{imagesFolder, document};
    if (reading_.contains(key)) return;
    // A document that cannot be had is left to its first use, which says so.
    auto text = settings_.readDocument(imagesFolder, document);
    if (!text) return;
    // The lambda owns the text, because the constructor takes only a view of it and this function
    // may have returned by the time it runs.
    reading_.emplace(std::move(key),
                     std::make_unique<MadeAside<FCSceneNode>>([text = std::move(*text)] { return FCSceneNode(text); }));
}

ZCDictionary* FCDocumentLoader::dictionaryForSpriteNamed(const std::string& spriteName, const std::string& sheetName,
                                                         const std::string& document) {
    ZCDictionary* entry = sceneNodeForFCDocument(document).infoForSpriteNamed(spriteName, sheetName);
    // The scene has already printed which part was missing. This line adds the document, whose
    // name the scene does not know.
    if (!entry) {
        printLine("Could not find info for sprite named {} in sheet name {} in document name {}", spriteName, sheetName,
                  document);
    }
    return entry;
}

const ZCDictionary* FCDocumentLoader::dictionaryForSheetNamed(const std::string& sheetName,
                                                              const std::string& document) {
    const ZCDictionary* sheet = sceneNodeForFCDocument(document).infoForSheetNamed(sheetName);
    if (!sheet) printLine("Could not find info for sheet named {} in document named {}", sheetName, document);
    return sheet;
}

const ZCDictionary* FCDocumentLoader::dictionaryForAnimationNamed(const std::string& animName,
                                                                  const std::string& document) {
    const ZCDictionary* animation = sceneNodeForFCDocument(document).infoForAnimationNamed(animName);
    if (!animation) printLine("Could not find info for animation named {} in document named {}", animName, document);
    return animation;
}

const ImageSheet::Options* FCDocumentLoader::sheetOptionsForImageNamed(const std::string& sheetName,
                                                                       const std::string& document) {
    FCSceneNode& scene = sceneNodeForFCDocument(document);
    // The same sheet name may occur in several documents, so the key joins both: "a.pfcs" and
    // "cars" give "a.pfcscars".
    const std::string key = document + sheetName;
    if (const auto* known = shared_.getSheetOptions(key)) return known;

    auto options = scene.frameTableForSheetNamed(sheetName);
    if (!options) {
        printLine("Could not find option table for sheet named {} in document named {}", sheetName, document);
        return nullptr;
    }
    MyZCSharedInfo::FrameIndex index;
    // Numbers start at 1 and follow the order of `frames`. Should a name occur twice, the later
    // number stays: names a, b, a give a = 3 and b = 2. This has to run before `options` is moved
    // from below.
    for (int number = 0; const auto& frame : options->frames) index[frame.name] = ++number;
    shared_.addSheetOptions(key, std::move(*options), std::move(index));
    // Asked for again so that the caller gets the cached table, not the local one, which has been
    // moved from.
    return shared_.getSheetOptions(key);
}

}  // namespace tw::zonecraft
