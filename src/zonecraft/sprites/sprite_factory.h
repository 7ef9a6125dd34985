#pragma once

#include <string>
#include <vector>

#include "runtime/display/group.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

/// An entry of a sprite-sheet document.
struct SheetSprite {
    std::string spriteName;
    std::string sheetName;
    std::string documentName;
};

// Each puts the sprite on top of `parent`, or answers null, with console lines, when its entry or picture cannot
// be had. A sprite whose name begins with "kuai" or "prop" is a single image, and throws when that is not registered.

ZCSprite* spriteWithDictionary(LevelRuntime& levels, Group& parent, const ZCDictionary& entry);
ZCSprite* createSpriteFromFCDocument(LevelRuntime& levels, Group& parent, const SheetSprite& source);
/// With animations of the same document; the main one is prepared, and paused.
ZCSprite* createAnimatedSpriteFromFCDocument(LevelRuntime& levels, Group& parent, const SheetSprite& source,
                                             const std::string& mainAnimName,
                                             const std::vector<std::string>& otherAnimations = {});

/// Cuts an image of the images folder, past the shared caches. Null, with a console line, when it cannot be had.
std::shared_ptr<const ImageSheet> newImageSheet(LevelRuntime& levels, const std::string& sheetImage,
                                                const ImageSheet::Options& options);

}  // namespace tw::zonecraft
