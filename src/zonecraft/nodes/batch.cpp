/*
 * Builds a group of sprites from one document entry and answers lookups among them. The
 * constructor settles the name, then passes each child entry to addBatchChildFromDictionary.
 */
#include "zonecraft/nodes/batch.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

ZCBatch::ZCBatch(Parent parent, LevelRuntime& levels, const ZCDictionary& entry)
    : ZCNodeGroup(parent, levels, entry), zcImagePath(entry.stringForKey("SheetImage")) {
    // The choice rests on the key's presence: a UniqueName that yields no string leads to an
    // untitled name, not to SheetName.
    const auto name = entry.optionalString(entry.has("UniqueName") ? "UniqueName" : "SheetName");
    zcUniqueName = name ? *name : levels.untitled("Batch");
    for (const ZCDictionary* child : childEntries(entry)) addBatchChildFromDictionary(*child);
}

void ZCBatch::addBatchChildFromDictionary(const ZCDictionary& entry) {
    // An entry with no NodeType equals none of these names and is skipped without a message.
    const auto kind = entry.optionalString("NodeType");
    if (kind == "ZCSprite") {
        addSpriteFromDictionary(entry);
    } else if (kind == "ZCBezier" || kind == "ZCBatch" || kind == "ZCLayer") {
        printLine("ERROR: Batch nodes should not have {} as children.", *kind);
    }
}

std::vector<ZCSprite*> ZCBatch::allSprites() const {
    return childrenOf<ZCSprite>();
}

ZCSprite* ZCBatch::spriteWithUniqueName(std::string_view name) const {
    return firstNamed(allSprites(), name);
}

std::vector<ZCSprite*> ZCBatch::spritesWithTag(int tag) const {
    return onlyTagged(allSprites(), tag);
}

}  // namespace tw::zonecraft
