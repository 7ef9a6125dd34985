/*
 * Moves a level piece between its building state and its running state. The constructor ties the
 * object to a `LevelObject` that holds its name and behaviour strings. `enterRun` stores the pose
 * before a body can move the object, and `leaveRun` uses that pose up to put it back.
 */
#include "driving/level/level_item.h"

#include "driving/actions/behaviour_table.h"
#include "zonecraft/bodies/sprite_body.h"

namespace tw::driving {

LevelItem::LevelItem(DisplayObject& object, zonecraft::ZCSprite& sprite, const std::string& name)
    : Attachment(object), sprite_(sprite), levelObject_(object.attach<LevelObject>()) {
    levelObject_.name = name;
    levelObject_.zcUniqueName = sprite.zcUniqueName;
}

LevelItem& LevelItem::of(const DisplayObject& object) {
    auto* item = object.attachment<LevelItem>();
    require(item, "the object is no item of a build level");
    return *item;
}

void LevelItem::setActions(const BehaviourRecord& actions) {
    levelObject_.zcUserCustomInfo = mergedBehaviour(name(), actions);
}

void LevelItem::enterRun() {
    prevTransform_ = {object().position(), object().scale(), object().rotation()};
    sprite_.createPhysicObjectForSprite(object());
    // An icon scale of 1.5 shrinks the sprite to two thirds here; a scale of 1 changes nothing.
    sprite_.scaleBy(1 / iconScaleOf(name()));
    show();
}

void LevelItem::leaveRun() {
    // Emptying the pose as it is read makes a call without a matching `enterRun` do nothing.
    const auto pose = std::exchange(prevTransform_, std::nullopt);
    if (!pose) return;
    zonecraft::removePhysicObject(object());
    object().setPosition(pose->position);
    object().setScale(pose->scale);
    object().setRotation(pose->rotation);
    sprite_.scaleBy(iconScaleOf(name()));
    show();
}

void LevelItem::show() {
    object().setVisible(true);
    object().setAlpha(1);
}

}  // namespace tw::driving
