/*
 * Turns physics properties into a body on a display object and keeps those properties and the
 * fixtures attached to that object. `rebuild` clears what was there, reads type and fixtures, adds
 * the body, sets its motion and only then attaches the record. Lookups read that record, and
 * removal goes through it too: detaching it is what leads to `removeBody`.
 */
#include "zonecraft/bodies/sprite_body.h"

#include "runtime/display/display_object.h"
#include "zonecraft/bodies/body_properties.h"

namespace tw::zonecraft {

namespace {

void applyMotion(Body& body, const ZCDictionary& properties) {
    body.setFixedRotation(properties.boolForKey("FixedRot"));
    body.setBullet(properties.boolForKey("IsBullet"));
    body.setSleepingAllowed(properties.boolForKey("CanSleep"));
    body.setLinearDamping(properties.floatForKey("LinearDamping"));
    body.setAngularDamping(properties.floatForKey("AngularDamping"));
    body.setAngularVelocity(properties.floatForKey("AngularVelocity"));
    body.setGravityScale(properties.floatForKey("GravityScale"));
    body.setLinearVelocity(properties.pointForKey("LinearVelocity"));
}

}  // namespace

// `properties` comes by value, so it may be a copy of the `zcPhysicalInfo` in the very record that
// the first step removes.
void SpriteBody::rebuild(Physics& physics, DisplayObject& carrier, ZCDictionary properties,
                         const FixturePlacement& placement) {
    removePhysicObject(carrier);
    const auto type = bodyTypeOf(properties);
    // An absent list ends here, with the old body already gone. A list that is present but empty
    // passes, and the body is added without shapes.
    if (!type || !properties.arrayForKey("FC_ComplexShapes")) return;

    std::vector<BodyShape> shapes;
    std::vector<ZCFixture> fixtures;
    for (const ZCDictionary* fixture : properties.dictsForKey("FC_ComplexShapes")) {
        fixtures.push_back(ZCFixture::fixtureWithDictionary(*fixture, placement, shapes));
    }
    // The motion is read before the next line moves `properties` away.
    applyMotion(physics.addBody(carrier, *type, shapes), properties);
    carrier.attach<SpriteBody>(std::move(properties), std::move(fixtures));
}

const ZCFixture* SpriteBody::fixtureOfElement(int element) const {
    // The pointer leads into `zcFixtures`, so it lasts only as long as this record.
    const auto found = std::ranges::find_if(zcFixtures, [&](const ZCFixture& each) { return each.holds(element); });
    return found == zcFixtures.end() ? nullptr : &*found;
}

const SpriteBody* spriteBodyOf(const DisplayObject& carrier) {
    return carrier.attachment<SpriteBody>();
}

void removePhysicObject(const DisplayObject& carrier) {
    if (auto* body = carrier.attachment<SpriteBody>()) body->detach();
}

}  // namespace tw::zonecraft
