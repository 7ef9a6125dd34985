#pragma once

#include <optional>
#include <string>

#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

class ZCSettings;

/// A level document (".pzcs") as it was read. Empty when it was missing or refused.
struct LevelDocument {
    /// What its "Author" has to say.
    static constexpr std::string_view author = "Tumblewheels";

    /// From the levels folder, or else from the top of the resource directory.
    static LevelDocument loadZonecraftSceneFile(const ZCSettings& settings, const std::string& levelFile);
    static LevelDocument processLevelFileFromDictionary(const ZCDictionary& root);

    ZCArray zcNodes;
    ZCArray zcJoints;
    ZCArray zcParallaxes;
    std::optional<ZCDictionary> zcWb;  ///< the world's boundaries
    std::optional<Vec2> zcSafeFrame;
    std::optional<ZCRect> zcGameWorldRect;
    std::optional<ZCRect> zcBackgroundColor;
    std::optional<Vec2> zcGravityInfo;  ///< y points up

    /// The entries of the top-level layers.
    std::vector<const ZCDictionary*> layers() const;
    /// The entry of a sprite that stands in a top-level layer or in one of its batches, or null.
    const ZCDictionary* spriteNamed(std::string_view uniqueName) const;
};

}  // namespace tw::zonecraft
