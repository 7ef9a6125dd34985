/*
 * Reads the fields that layers and batches share, and adds sprites to them in one of two ways,
 * depending on which factories are in force.
 */
#include "zonecraft/nodes/node_group.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/sprites/sprite_factory.h"

namespace tw::zonecraft {

ZCNodeGroup::ZCNodeGroup(Parent parent, LevelRuntime& levels, const ZCDictionary& entry)
    : Group(parent), levels_(levels) {
    zcZOrder = entry.wholeForKey("ZOrder");
    zcUserCustomInfo = customClassOf(entry);
}

std::vector<const ZCDictionary*> ZCNodeGroup::childEntries(const ZCDictionary& entry) {
    // An entry without children gives an empty list, so the callers' loops do nothing.
    return entry.has("Children") ? entry.dictsForKey("Children") : std::vector<const ZCDictionary*>();
}

void ZCNodeGroup::addSpriteFromDictionary(const ZCDictionary& entry) {
    if (levels_.factories == Factories::Dynamic) {
        // No sprite exists after this call, so there is none to give the loader to.
        levels_.shared.addDynamicLoadedSprite(entry, *this);
    } else if (ZCSprite* sprite = spriteWithDictionary(levels_, *this, entry)) {
        sprite->zcParentLoader = zcParentLoader;
    }
}

}  // namespace tw::zonecraft
