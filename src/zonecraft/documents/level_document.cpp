/*
 * Loads a level document and looks up entries in it. Loading reads the text, parses it into a
 * dictionary and copies the known sections into a `LevelDocument`; a failure prints a line and
 * yields an empty document. The lookups start from the top-level layers and return pointers into
 * `zcNodes`, which dangle once that document is gone or its nodes change.
 */
#include "zonecraft/documents/level_document.h"

#include "runtime/base/console.h"
#include "zonecraft/settings.h"

namespace tw::zonecraft {

namespace {

// Copies the list, so the document does not depend on `root` afterwards. An absent list becomes an
// empty one.
ZCArray listOf(const ZCDictionary& root, std::string_view key) {
    const ZCArray* list = root.arrayForKey(key);
    return list ? *list : ZCArray();
}

// Goes depth first in document order, and the first match wins. Only batches are entered; what
// stands below a sprite is not searched.
const ZCDictionary* spriteAmongChildren(const ZCDictionary& parent, std::string_view uniqueName) {
    for (const ZCDictionary* child : parent.dictsForKey("Children")) {
        const auto kind = child->optionalString("NodeType");
        if (kind == "ZCSprite" && child->optionalString("UniqueName") == uniqueName) return child;
        if (const auto* found = kind == "ZCBatch" ? spriteAmongChildren(*child, uniqueName) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

LevelDocument LevelDocument::loadZonecraftSceneFile(const ZCSettings& settings, const std::string& levelFile) {
    if (levelFile.empty()) printLine("Invalid level file given!");
    const auto text = settings.readDocument(settings.folders.levelsSubfolder, levelFile);
    if (text) return processLevelFileFromDictionary(ZCDictionary::fromText(*text));
    printLine("ZONECRAFT ERROR: Level file not found.");
    return {};
}

LevelDocument LevelDocument::processLevelFileFromDictionary(const ZCDictionary& root) {
    // Parsing never fails, so this check also turns away text that held no dictionary: its absent
    // keys do not match.
    if (root.stringForKey("Author") != author || root.stringForKey("CreatedWith") != "Zonecraft") {
        printLine("This file was not created with Zonecraft or file is damaged.");
        return {};
    }
    LevelDocument document{.zcNodes = listOf(root, "NODES_INFO"),
                           .zcJoints = listOf(root, "JOINTS_INFO"),
                           .zcParallaxes = listOf(root, "PARALLAX_INFO"),
                           .zcGravityInfo = root.pointForKey("Gravity")};
    if (const ZCDictionary* boundaries = root.dictForKey("WBInfo")) document.zcWb = *boundaries;
    if (const ZCDictionary* scene = root.dictForKey("ScenePreference")) {
        // Once the scene dictionary exists, these three are set even if their keys are missing,
        // and then hold zeros. Without it they stay absent.
        document.zcSafeFrame = scene->pointForKey("SafeFrame");
        document.zcGameWorldRect = scene->rectForKey("GameWorld");
        document.zcBackgroundColor = scene->rectForKey("BackgroundColor");
    }
    return document;
}

std::vector<const ZCDictionary*> LevelDocument::layers() const {
    std::vector<const ZCDictionary*> entries;
    for (const ZCObject& node : zcNodes.objects()) {
        if (!node.dictValue()) {
            printLine("just read a nil value from zcNodes");
        } else if (node.dictValue()->optionalString("NodeType") == "ZCLayer") {
            entries.push_back(node.dictValue());
        }
    }
    return entries;
}

const ZCDictionary* LevelDocument::spriteNamed(std::string_view uniqueName) const {
    // `layers()` builds its list anew on each call and repeats its console lines, so a lookup is
    // not free.
    for (const ZCDictionary* layer : layers()) {
        if (const ZCDictionary* entry = spriteAmongChildren(*layer, uniqueName)) return entry;
    }
    return nullptr;
}

}  // namespace tw::zonecraft
