/*
 * Sets up a sprite from its document entry and keeps its physics body and joints in step with it.
 * Body properties come from the sprite's own entry or from its sprite-sheet document, and both
 * creation and rescaling end in the same rebuilding step. That step reads the carrier as it
 * stands, so changes to the carrier must come first.
 */
#include "zonecraft/sprites/sprite.h"

#include "zonecraft/bodies/joint.h"
#include "zonecraft/bodies/sprite_body.h"
#include "zonecraft/level_runtime.h"

namespace tw::zonecraft {

ZCSprite::ZCSprite(Parent parent, LevelRuntime& levels, const ZCDictionary& entry, SpritePicture picture)
    : ImageRect(parent, picture.sheet ? picture.sheet->texture() : picture.texture, picture.size),
      levels_(levels),
      fcSpriteName(entry.optionalString("FCSpriteName").value_or("")),
      fcSheetName(entry.optionalString("FCSheetName").value_or("")),
      fcSceneName(entry.optionalString("FCSceneName").value_or("")),
      spriteInfo(levels.factories == Factories::SheetsOnly ? ZCDictionary() : entry),
      animation(*this, std::move(picture.animations)),
      path(*this, entry.dictForKey("PathProperties")) {
    // The base class was given only the sheet's texture, so the frame is chosen here unless a
    // sheet is already in place.
    if (picture.sheet && !sheet()) showFrame(picture.sheet, picture.frame);
    applyTextureProperties(*entry.dictForKey("TextureProperties"));
    zcUniqueName = entry.has("UniqueName") ? entry.stringForKey("UniqueName") : levels.untitled("Sprite");
    zcUserCustomInfo = customClassOf(entry);
}

void ZCSprite::applyTextureProperties(const ZCDictionary& texture) {
    const Size factors = texture.sizeForKey("Scale");
    // The flip is carried by the sign: a scale of 2 by 1 with FlipX becomes -2 by 1.
    zcScale = {texture.boolForKey("FlipX") ? -factors.width : factors.width,
               texture.boolForKey("FlipY") ? -factors.height : factors.height};
    setScale(zcScale);
    setRotation(texture.floatForKey("Angle"));
    setAlpha(texture.floatForKey("Opacity"));
    setVisible(texture.boolForKey("IsDrawable"));
    setPosition(texture.pointForKey("Position"));
    setFillColor(texture.rectForKey("Color").opaqueColor());
    zcZOrder = texture.wholeForKey("ZOrder");
    zcTag = texture.wholeForKey("Tag");
}

void ZCSprite::onRemove() {
    animation.clear();
    path.stopPathMovement();
    removeAllAttachedJoints();
}

SpriteNotifications& ZCSprite::sharedNotifications() const {
    return levels_.notifications;
}

// With "HandledByFC" set, the sheet document's properties replace the sprite's own. The own ones
// serve if that document has no such sprite; if it has the sprite but no properties for it, the
// result is null and no body is made.
const ZCDictionary* ZCSprite::physicsProperties() const {
    const ZCDictionary* own = spriteInfo.dictForKey("PhysicProperties");
    if (!own || !own->boolForKey("HandledByFC")) return own;
    const ZCDictionary* sheetEntry = levels_.documents.dictionaryForSpriteNamed(fcSpriteName, fcSheetName, fcSceneName);
    return sheetEntry ? sheetEntry->dictForKey("PhysicProperties") : own;
}

void ZCSprite::createPhysicObjectForSprite(DisplayObject& carrier) {
    if (const ZCDictionary* properties = physicsProperties()) rebuildBody(carrier, *properties);
}

// The properties are taken by value because transformScale passes those held by the very body
// being remade.
void ZCSprite::rebuildBody(DisplayObject& carrier, ZCDictionary properties) {
    const bool isWrapped = &carrier != this;
    // The joints are ended only when the sprite carries the body itself, not when a wrapper does.
    if (!isWrapped) removeAllAttachedJoints();
    const DisplayObject* tiedBlock = isWrapped && isRoadBlock(fcSpriteName) ? this : nullptr;
    SpriteBody::rebuild(levels_.engine.physics, carrier, std::move(properties),
                        FixturePlacement::on(carrier, tiedBlock));
}

void ZCSprite::transformScale(Vec2 scale) {
    // The scale must be set before the rebuild, which fits the body to it. A sprite without a body
    // of its own is only scaled.
    setScale(scale);
    if (const SpriteBody* body = spriteBodyOf(*this)) rebuildBody(*this, body->zcPhysicalInfo);
}

std::vector<ZCJoint*> ZCSprite::jointsList() const {
    return liveObjects(zcAttachedJoint);
}

ZCJoint* ZCSprite::jointWithUniqueName(std::string_view name) const {
    return firstNamed(jointsList(), name);
}

void ZCSprite::removeJoint(ZCJoint* joint) {
    if (joint) joint->removeSelf();
}

void ZCSprite::removeAllAttachedJoints() const {
    // jointsList returns a separate vector, so the loop does not depend on zcAttachedJoint while
    // joints are being removed.
    for (ZCJoint* joint : jointsList()) joint->removeSelf();
}

}  // namespace tw::zonecraft
