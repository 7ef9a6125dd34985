#pragma once

#include "runtime/base/listeners.h"
#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

class ZCParallaxNode;
class ZCSprite;
class ZonecraftLoader;

/// Each sprite has these for itself, and the level runtime has them for all sprites; those are told first.
/// A listener may remove the sprite.
struct SpriteNotifications {
    using Event = Listeners<void(ZCSprite&)>;
    using FrameEvent = Listeners<void(ZCSprite&, const ZCScalarTable& userInfo)>;

    FrameEvent animationFrame;
    Event animationHasEnded;  ///< after every run
    Event pathMovementHasChangedPoint;
    Event pathMovementHasEnded;  ///< at every end, also of a cyclic path
};

struct LevelNotifications : SpriteNotifications {
    /// With the progress from 0 to 1.
    Listeners<void(ZonecraftLoader&, double)> levelLoading;
    Listeners<void(ZCParallaxNode&, ZCSprite&)> parallaxSpriteMovedBack;
};

}  // namespace tw::zonecraft
