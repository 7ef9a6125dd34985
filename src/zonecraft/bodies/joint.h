#pragma once

#include <string>

#include "runtime/physics/joint.h"

namespace tw::zonecraft {

class ZCDictionary;
class ZCSprite;
class ZonecraftLoader;

/// The numbers are the documents'.
enum class ZCJointType { Distance = 0, Pivot = 1, Piston = 2, Pulley = 3, Gear = 4, Wheel = 5, Weld = 6, Friction = 8 };

/// A named joint between two sprites of a level. Its loader owns it and lists it even when no physics joint came
/// of it.
class ZCJoint : public Tracked {
public:
    /// The sprites must have their bodies by now.
    ZCJoint(const ZCDictionary& entry, ZonecraftLoader& loader);
    ~ZCJoint();

    const std::string zcUniqueName;
    const int zcTag;
    ZCJointType zcJointType = ZCJointType::Distance;  ///< also when none was made
    Handle<ZCSprite> zcSpriteA;
    Handle<ZCSprite> zcSpriteB;
    Handle<Joint> bodyJoint;

    /// Destroys it at once, which empties its slots in both sprites' lists.
    void removeSelf();

private:
    void createJointFromDictionary(const ZCDictionary& entry);

    ZonecraftLoader& loader_;
};

}  // namespace tw::zonecraft
