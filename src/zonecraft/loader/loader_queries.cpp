/*
 * Answers the loader's lookups without changing anything. Layers, batches, sprites and beziers are
 * asked of the main layer, after `expectMainLayer` has printed a line if there is none. Joints and
 * parallaxes come from the loader's own lists, gravity and boundaries from the document. The
 * pointers handed out do not pass on ownership, and end with the objects they lead to.
 */
#include "runtime/base/console.h"
#include "zonecraft/loader/loader.h"

namespace tw::zonecraft {

namespace {

/// What a layer answers; null or an empty list when there is no layer.
template <typename Answer, typename... Args>
Answer ask(const ZCLayer* layer, Answer (ZCLayer::*query)(Args...) const, Args... args) {
    // `Args` is deduced from the query and from the arguments, and both must agree exactly. A
    // query taking a `std::string_view` therefore needs a view, not a string, or the call does not
    // compile.
    return layer ? (layer->*query)(args...) : Answer{};
}

template <typename Object>
std::vector<Object*> pointersTo(const std::vector<std::unique_ptr<Object>>& owned) {
    std::vector<Object*> pointers(owned.size());
    std::ranges::transform(owned, pointers.begin(), &std::unique_ptr<Object>::get);
    return pointers;
}

template <typename Object>
Object* lastNamed(std::vector<Object*> objects, std::string_view name) {
    // The list is a copy, so turning it round does not touch the caller's order. For A, B, A it
    // makes the last A the first one met.
    std::ranges::reverse(objects);
    return firstNamed(objects, name);
}

}  // namespace

// Prints on every call without a layer. Code that may well run without one tests `mainZCLayer`
// itself.
ZCLayer* ZonecraftLoader::expectMainLayer() const {
    if (!mainZCLayer()) {
        printLine(
            "Zonecraft Error: Main Layer has not been created yet. Call this method after you have loaded the level");
    }
    return mainZCLayer();
}

ZCLayer* ZonecraftLoader::layerWithUniqueName(std::string_view name) const {
    ZCLayer* main = expectMainLayer();
    // The main layer is compared first, and only then asked about the layers it holds. When it is
    // null, `ask` gets the null and answers null.
    return main && main->zcUniqueName == name ? main : ask(main, &ZCLayer::layerWithUniqueName, name);
}

ZCBatch* ZonecraftLoader::batchWithUniqueName(std::string_view name) const {
    return ask(expectMainLayer(), &ZCLayer::batchWithUniqueName, name);
}

ZCSprite* ZonecraftLoader::spriteWithUniqueName(std::string_view name) const {
    return ask(expectMainLayer(), &ZCLayer::spriteWithUniqueName, name);
}

ZCBezier* ZonecraftLoader::bezierWithUniqueName(std::string_view name) const {
    return ask(expectMainLayer(), &ZCLayer::bezierWithUniqueName, name);
}

std::vector<ZCLayer*> ZonecraftLoader::allLayers() const {
    std::vector<ZCLayer*> layers = ask(expectMainLayer(), &ZCLayer::allLayers);
    // The main layer comes last, after those inside it.
    if (mainZCLayer()) layers.push_back(mainZCLayer());
    return layers;
}

std::vector<ZCBatch*> ZonecraftLoader::allBatches() const {
    return ask(expectMainLayer(), &ZCLayer::allBatches);
}

std::vector<ZCSprite*> ZonecraftLoader::allSprites() const {
    return ask(expectMainLayer(), &ZCLayer::allSprites);
}

std::vector<ZCBezier*> ZonecraftLoader::allBeziers() const {
    return ask(expectMainLayer(), &ZCLayer::allBeziers);
}

std::vector<ZCBatch*> ZonecraftLoader::batchesWithTag(int tag) const {
    return ask(expectMainLayer(), &ZCLayer::batchesWithTag, tag);
}

std::vector<ZCSprite*> ZonecraftLoader::spritesWithTag(int tag) const {
    return ask(expectMainLayer(), &ZCLayer::spritesWithTag, tag);
}

std::vector<ZCBezier*> ZonecraftLoader::beziersWithTag(int tag) const {
    return ask(expectMainLayer(), &ZCLayer::beziersWithTag, tag);
}

ZCJoint* ZonecraftLoader::jointWithUniqueName(std::string_view name) const {
    // The map compares with `std::less<>`, so a view can be looked up without building a string.
    const auto named = loadedJoints_.find(name);
    return named == loadedJoints_.end() ? nullptr : named->second;
}

ZCParallaxNode* ZonecraftLoader::parallaxWithUniqueName(std::string_view name) const {
    return lastNamed(allParallaxes(), name);
}

std::vector<ZCJoint*> ZonecraftLoader::allJoints() const {
    std::vector<ZCJoint*> joints = pointersTo(joints_);
    // Keeps a joint only if its name leads back to it. Of joints A, B, A the first is dropped,
    // though it still lives in `joints_`.
    std::erase_if(joints, [&](const ZCJoint* joint) { return jointWithUniqueName(joint->zcUniqueName) != joint; });
    return joints;
}

std::vector<ZCParallaxNode*> ZonecraftLoader::allParallaxes() const {
    return pointersTo(parallaxes_);
}

bool ZonecraftLoader::isGravityZero() const {
    if (!document_.zcGravityInfo) printLine("ERROR: Gravity info cound not be found");
    // Missing info counts as zero gravity, after the line above. `createGravity` relies on this
    // before it reads the optional.
    return document_.zcGravityInfo.value_or(Vec2{}) == Vec2{};
}

bool ZonecraftLoader::hasPhysicBoundaries() const {
    const Size size = document_.zcWb ? document_.zcWb->rectForKey("WBRect").size : Size{};
    // Both sides must differ from zero: 800 by 0 counts as no boundaries, just like a missing
    // entry. True also means that `zcWb` holds a value, so callers may read it.
    return size.width != 0 && size.height != 0;
}

std::optional<ZCRect> ZonecraftLoader::getPhysicBoundariesRect() const {
    if (hasPhysicBoundaries()) return document_.zcWb->rectForKey("WBRect");
    printMissingBoundaries("getPhysicBoundariesRect");
    return std::nullopt;
}

void ZonecraftLoader::printMissingBoundaries(std::string_view operation) {
    printLine("Zonecraft ERROR: Please create physic boundaries inside Zonecraft in order to call \"{}\" method.",
              operation);
}

}  // namespace tw::zonecraft
