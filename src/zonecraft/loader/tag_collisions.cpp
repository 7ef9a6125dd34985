/*
 * Routes physics collisions to callbacks kept under an ordered pair of tags. Each of the three
 * physics events gets one listener bound to its own table. A collision is looked up as reported
 * and, if that finds nothing, from its other side. Registering only fills the tables, so
 * useZonecraftCollisionHandling must also run before a callback can be reached.
 */
#include "zonecraft/loader/tag_collisions.h"

#include "runtime/base/console.h"
#include "runtime/display/display_object.h"
#include "zonecraft/bodies/sprite_body.h"
#include "zonecraft/nodes/node.h"

namespace tw::zonecraft {

namespace {

const ZCNode* taggedNode(const DisplayObject* object) {
    const auto* node = dynamic_cast<const ZCNode*>(object);
    // A removed object counts as untagged, so its collisions reach no callback.
    return node && node->zcTag && !object->isRemoved() ? node : nullptr;
}

TagCollision::Side sideOf(DisplayObject& object, const ZCNode& node, int element) {
    const SpriteBody* body = spriteBodyOf(object);
    const ZCFixture* fixture = body ? body->fixtureOfElement(element) : nullptr;
    // Without a matching fixture the side carries the node's name and fixture id 0.
    if (!fixture) return {object, node.zcUniqueName};
    return {object, fixture->zcFixtureName, fixture->zcFixtureID};
}

void printDeprecation(std::string_view kind) {
    printLine(
        "register{0}ColisionCallbackBetweenTags is DEPRECATED. Please use register{0}CollisionCallbackBetweenTags "
        "instead",
        kind);
}

}  // namespace

void TagCollisions::useZonecraftCollisionHandling() {
    listening_ = {listen(physics_.collision, beginOrEnd_), listen(physics_.preCollision, pre_),
                  listen(physics_.postCollision, post_)};
}

void TagCollisions::clear() {
    listening_ = {};
    beginOrEnd_.clear();
    pre_.clear();
    post_.clear();
}

Subscription TagCollisions::listen(CollisionListeners& event, const Handlers& handlers) {
    // The lambda refers to the table itself, so later registrations count without a new
    // subscription. The table must outlive the subscription; listening_ is declared last and is
    // therefore destroyed first.
    return event.add([&handlers](const Collision& collision) {
        // With only {1, 2} registered, a contact reported as 2 against 1 misses {2, 1}, then
        // matches once swapped.
        if (!deliver(handlers, collision)) deliver(handlers, collision.fromOtherSide());
    });
}

bool TagCollisions::deliver(const Handlers& handlers, const Collision& collision) {
    const ZCNode* a = taggedNode(collision.self);
    const ZCNode* b = taggedNode(collision.other);
    const auto found = a && b ? handlers.find({*a->zcTag, *b->zcTag}) : handlers.end();
    if (found == handlers.end()) return false;

    // A copy, since the callback may cancel itself.
    const Handler callback = found->second;
    callback({collision.phase, sideOf(*collision.self, *a, collision.selfElement),
              sideOf(*collision.other, *b, collision.otherElement), collision.impulse});
    return true;
}

void TagCollisions::registerPreColisionCallbackBetweenTags(int tagA, int tagB, Handler callback) {
    registerPreCollisionCallbackBetweenTags(tagA, tagB, std::move(callback));
    printDeprecation("Pre");
}

void TagCollisions::registerPostColisionCallbackBetweenTags(int tagA, int tagB, Handler callback) {
    registerPostCollisionCallbackBetweenTags(tagA, tagB, std::move(callback));
    printDeprecation("Post");
}

}  // namespace tw::zonecraft
