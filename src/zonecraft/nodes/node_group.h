#pragma once

#include "runtime/display/group.h"
#include "zonecraft/nodes/node.h"

namespace tw::zonecraft {

class LevelRuntime;
class ZCDictionary;
class ZCSprite;

/// What layers and batches have in common. Their lookups go through the children from the bottom to the top, and
/// pass over whatever else a caller has inserted.
class ZCNodeGroup : public Group, public ZCNode {
public:
    /// On top, whatever its z order.
    void addChild(DisplayObject& node) { insert(node); }

protected:
    ZCNodeGroup(Parent parent, LevelRuntime& levels, const ZCDictionary& entry);

    static std::vector<const ZCDictionary*> childEntries(const ZCDictionary& entry);
    /// Or only records it, while the dynamic factories are in force.
    void addSpriteFromDictionary(const ZCDictionary& entry);

    LevelRuntime& levels_;
};

}  // namespace tw::zonecraft
