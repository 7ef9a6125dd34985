#pragma once

#include <string_view>

#include "driving/level_object.h"

namespace tw::zonecraft {
class ZCSprite;
}

namespace tw::driving {

/// What the objects of build levels do, by sprite name. Empty for one that only stands there.
BehaviourRecord Props(std::string_view spriteName);

/// The sprite's row with an item's own strings laid over it. An empty string takes the row's away.
BehaviourRecord mergedBehaviour(std::string_view spriteName, const BehaviourRecord& own);

/// Makes a sprite of a level document a level object, with the strings that the document gives it. Its level has
/// been given physics by now.
LevelObject& makeLevelObject(zonecraft::ZCSprite& sprite);

}  // namespace tw::driving
