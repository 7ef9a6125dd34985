#pragma once

#include <vector>

#include "runtime/display/attachment.h"
#include "runtime/physics/physics.h"
#include "zonecraft/bodies/fixture.h"
#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

/// What a body was made from, kept on the object that carries it: a sprite, or the touch wrapper around one.
/// It stays when the physics stops, until `removePhysicObject`.
class SpriteBody final : public Attachment {
public:
    /// Gives `carrier` the body that physics properties describe, in place of one made here before.
    /// They may describe none.
    static void rebuild(Physics& physics, DisplayObject& carrier, ZCDictionary properties,
                        const FixturePlacement& placement);

    SpriteBody(DisplayObject& carrier, ZCDictionary properties, std::vector<ZCFixture> fixtures)
        : Attachment(carrier), zcPhysicalInfo(std::move(properties)), zcFixtures(std::move(fixtures)) {}

    const ZCDictionary zcPhysicalInfo;
    const std::vector<ZCFixture> zcFixtures;

    /// The one that holds a shape's number, or null.
    const ZCFixture* fixtureOfElement(int element) const;

private:
    void onDetach() override { removeBody(object()); }
};

/// Null unless `ZCSprite::createPhysicObjectForSprite` gave the object a body.
const SpriteBody* spriteBodyOf(const DisplayObject& carrier);

/// Takes that body and its fixtures away. Harmless when there is none.
void removePhysicObject(const DisplayObject& carrier);

}  // namespace tw::zonecraft
