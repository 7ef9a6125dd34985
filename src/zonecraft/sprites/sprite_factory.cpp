/*
 * Turns an entry of a sprite-sheet document into a sprite on a parent group. Each creating
 * function ends in spriteWithDictionary, which has pictureOf choose between an animation, a single
 * image and a frame of a sheet. The lookups for animations and sheets read the document's name
 * from the entry's FCSceneName, so the callers write it there first. Unless the factories are
 * Dynamic, cut sheets are shared through a cache keyed by image path.
 */
#include "zonecraft/sprites/sprite_factory.h"

#include "frame/app.h"
#include "zonecraft/level_runtime.h"

namespace tw::zonecraft {

namespace {

std::optional<SpritePicture> frameOf(std::shared_ptr<const ImageSheet> sheet, int frame) {
    // Frames count from 1, so a number equal to frameCount() is still valid. Only the upper bound
    // is tested here; the caller must not pass less than 1.
    if (!sheet || frame > sheet->frameCount()) return std::nullopt;
    const Size size = sheet->frameSize(frame);
    return SpritePicture{.sheet = std::move(sheet), .frame = frame, .size = size};
}

std::vector<ZCAnimation> otherAnimationsOf(LevelRuntime& levels, const ZCDictionary& properties) {
    std::vector<ZCAnimation> animations;
    if (!properties.has("OtherAnimations")) return animations;
    for (const ZCDictionary* other : properties.dictsForKey("OtherAnimations")) {
        const auto document = other->optionalString("FCScene");
        // An entry without FCScene, or one that fails to load, is skipped, and the others still
        // reach the sprite.
        auto animation = document ? ZCAnimation::load(levels, *other, *document) : std::nullopt;
        if (animation) animations.push_back(std::move(*animation));
    }
    return animations;
}

std::optional<SpritePicture> animatedPicture(LevelRuntime& levels, const ZCDictionary& entry) {
    const ZCDictionary* properties = entry.dictForKey("AnimationsProperties");
    auto main = properties ? ZCAnimation::load(levels, *properties, entry.stringForKey("FCSceneName")) : std::nullopt;
    if (!main) return std::nullopt;
    // The animation needs at least one frame for front(), and value() throws when it has no sheet
    // or when that frame lies past the sheet's end.
    SpritePicture picture = frameOf(main->sheet, main->sheetFrames.front()).value();
    picture.animations = otherAnimationsOf(levels, *properties);
    // The main animation goes last because SpriteAnimation puts the last of its list in force.
    picture.animations.push_back(std::move(*main));
    return picture;
}

SpritePicture singleImage(LevelRuntime& levels, std::string_view folder, std::string_view name) {
    const std::string path = image(fmt::format("/scene/build/{}/{}.png", folder, name));
    const Size size = levels.app.images.sizeOf(path);
    return {.texture = levels.engine.graphics.loadTexture(path).value(), .size = size};
}

std::optional<SpritePicture> sheetPicture(LevelRuntime& levels, const ZCDictionary& entry, std::string_view name) {
    const std::string sheetName = entry.stringForKey("FCSheetName");
    const std::string document = entry.stringForKey("FCSceneName");
    const std::string sheetImage = entry.stringForKey("SheetImage");
    const auto* options = levels.documents.sheetOptionsForImageNamed(sheetName, document);
    if (!options) return std::nullopt;

    if (levels.factories == Factories::Dynamic) {
        const auto sheet = newImageSheet(levels, sheetImage, *options);
        // A name that the sheet does not know falls back to frame 1 here, while the cached way
        // below answers with no picture.
        return sheet ? frameOf(sheet, sheet->frameNumber(name).value_or(1)) : std::nullopt;
    }
    const auto frame = levels.shared.getFrameIndex(document + sheetName, name);
    if (!frame) return std::nullopt;
    const std::string path = levels.settings.folders.imageFileWithFolder(sheetImage);
    // Only the first sprite that needs an image cuts it. If the cutting fails, frameOf turns the
    // null sheet into no picture.
    if (!levels.shared.getSheet(path)) levels.shared.addSheet(path, newImageSheet(levels, sheetImage, *options));
    return frameOf(levels.shared.getSheet(path), *frame);
}

std::optional<SpritePicture> pictureOf(LevelRuntime& levels, const ZCDictionary& entry) {
    // The order decides: an entry whose animation loads never gets to the tests on its name. With
    // SheetsOnly those tests are skipped, so a name such as "prop1" is looked up in a sheet as
    // well.
    if (auto animated = animatedPicture(levels, entry)) return animated;
    const std::string name = entry.stringForKey("FCSpriteName");
    if (levels.factories != Factories::SheetsOnly) {
        if (isRoadBlock(name)) return singleImage(levels, "kuai", name);
        if (name.starts_with("prop")) return singleImage(levels, "props", name);
    }
    return sheetPicture(levels, entry, name);
}

ZCDictionary* entryOf(LevelRuntime& levels, const SheetSprite& source) {
    return levels.documents.dictionaryForSpriteNamed(source.spriteName, source.sheetName, source.documentName);
}

ZCArray animationEntries(LevelRuntime& levels, const std::vector<std::string>& names, const std::string& document) {
    ZCArray entries;
    for (const std::string& name : names) {
        const ZCDictionary* found = levels.documents.dictionaryForAnimationNamed(name, document);
        if (!found) continue;
        // A copy, so that FCScene is not written into the document's own entry. otherAnimationsOf
        // reads the key back to load the animation.
        ZCDictionary entry = *found;
        entry.setObjectForKey(document, "FCScene");
        entries.addObject(std::move(entry));
    }
    return entries;
}

}  // namespace

std::shared_ptr<const ImageSheet> newImageSheet(LevelRuntime& levels, const std::string& sheetImage,
                                                const ImageSheet::Options& options) {
    const std::string path = levels.settings.folders.imageFileWithFolder(sheetImage);
    auto sheet = levels.engine.graphics.loadSheet({path, levels.settings.resourceDir}, options);
    // The second try uses the path without the resource directory. Its error is the one printed,
    // so a failure of the first try alone stays silent.
    if (!sheet) sheet = levels.engine.graphics.loadSheet(path, options);
    if (!sheet) printLine("ZONECRAFT ERROR: {}", sheet.error().reason);
    return sheet.valueOr(nullptr);
}

ZCSprite* spriteWithDictionary(LevelRuntime& levels, Group& parent, const ZCDictionary& entry) {
    if (!entry.dictForKey("TextureProperties")) {
        printLine("ZONECRAFT ERROR: Sprite {} has no texture properties.", entry.stringForKey("FCSpriteName"));
        return nullptr;
    }
    auto picture = pictureOf(levels, entry);
    return picture ? &parent.add<ZCSprite>(levels, entry, std::move(*picture)) : nullptr;
}

ZCSprite* createSpriteFromFCDocument(LevelRuntime& levels, Group& parent, const SheetSprite& source) {
    ZCDictionary* entry = entryOf(levels, source);
    if (!entry) return nullptr;
    // This changes the entry inside the loaded document, not a copy.
    entry->setObjectForKey(source.documentName, "FCSceneName");
    return spriteWithDictionary(levels, parent, *entry);
}

ZCSprite* createAnimatedSpriteFromFCDocument(LevelRuntime& levels, Group& parent, const SheetSprite& source,
                                             const std::string& mainAnimName,
                                             const std::vector<std::string>& otherAnimations) {
    const ZCDictionary* plain = entryOf(levels, source);
    const ZCDictionary* main = levels.documents.dictionaryForAnimationNamed(mainAnimName, source.documentName);
    if (!plain || !main) return nullptr;

    // Both dictionaries are copied before they are joined, so the same sprite can later be made
    // with other animations from unchanged entries.
    ZCDictionary properties = *main;
    properties.setObjectForKey(animationEntries(levels, otherAnimations, source.documentName), "OtherAnimations");
    ZCDictionary entry = *plain;
    entry.setObjectForKey(std::move(properties), "AnimationsProperties");
    entry.setObjectForKey(source.documentName, "FCSceneName");

    ZCSprite* sprite = spriteWithDictionary(levels, parent, entry);
    // The main animation may already be running if it is marked to play at the start. Preparing it
    // again pauses it and goes back to its first frame.
    if (sprite) sprite->animation.prepareAnimationNamed(mainAnimName);
    return sprite;
}

}  // namespace tw::zonecraft
