#pragma once

#include "zonecraft/nodes/node_group.h"

namespace tw::zonecraft {

/// The sprites that the level editor placed from one sheet image.
class ZCBatch : public ZCNodeGroup {
public:
    ZCBatch(Parent parent, LevelRuntime& levels, const ZCDictionary& entry);

    const std::string zcImagePath;

    /// Any kind of node but a sprite is refused.
    void addBatchChildFromDictionary(const ZCDictionary& entry);

    std::vector<ZCSprite*> allSprites() const;
    ZCSprite* spriteWithUniqueName(std::string_view name) const;
    std::vector<ZCSprite*> spritesWithTag(int tag) const;
};

}  // namespace tw::zonecraft
