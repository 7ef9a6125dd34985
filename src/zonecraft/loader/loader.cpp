// A loader's life: reading, building, pausing and removal. Its lookups are in loader_queries.cpp.

#include "zonecraft/loader/loader.h"

#include "frame/app.h"
#include "zonecraft/bodies/body_properties.h"
#include "zonecraft/level_runtime.h"

namespace tw::zonecraft {

namespace {

/// One side of the world's boundaries. It shows nothing.
struct ZCBoundaryLine : Group, ZCNode {
    using Group::Group;
};

template <typename Built>
void buildEach(const ZCArray& entries, ZonecraftLoader& loader, std::vector<std::unique_ptr<Built>>& built) {
    // Entries that are not dictionaries are passed over. The rest are appended in document order,
    // which later decides which of two objects with one name is found.
    for (const ZCObject& entry : entries.objects()) {
        if (entry.dictValue()) built.push_back(std::make_unique<Built>(*entry.dictValue(), loader));
    }
}

}  // namespace

ZonecraftLoader::ZonecraftLoader(LevelRuntime& levels, const std::string& levelFile, Directory resourceDir)
    : collisions(levels.engine.physics), levels_(levels) {
    // Set before the load, which is handed these settings. It stays set in the shared runtime
    // afterwards, also for other loaders.
    levels.settings.resourceDir = resourceDir;
    document_ = LevelDocument::loadZonecraftSceneFile(levels.settings, levelFile);
}

ZonecraftLoader::~ZonecraftLoader() {
    // Called while all members still exist, so the orderly removal happens before they are
    // destroyed in turn.
    removeSelf();
}

void ZonecraftLoader::instantiateObjectsWithBackground() {
    createAllNodes();
    createBackgroundColor();
}

// The order matters: the background, the paths and the boundaries all need the main layer that
// `createAllNodes` makes. The progress values are fixed marks between steps, not measurements.
void ZonecraftLoader::originalInstantiateObjects() {
    callLoadingProgressWithValue(0);
    createGravity();
    callLoadingProgressWithValue(0.05);
    createAllNodes();
    callLoadingProgressWithValue(0.6);
    createBackgroundColor();
    callLoadingProgressWithValue(0.65);
    createAllJoints();
    callLoadingProgressWithValue(0.7);
    createParallaxes();
    callLoadingProgressWithValue(0.8);
    startAllPaths();
    callLoadingProgressWithValue(0.9);
    if (hasPhysicBoundaries()) createPhysicBoundaries();
    callLoadingProgressWithValue(1);
}

void ZonecraftLoader::callLoadingProgressWithValue(double progress) {
    levels_.notifications.levelLoading.emit(*this, progress);
}

void ZonecraftLoader::createGravity() const {
    // Y changes sign between document and engine: (0, -10) is set as (0, 10). Missing gravity info
    // counts as zero, so the optional is read only when it holds a value. Zero gravity leaves the
    // engine's present setting alone.
    if (!isGravityZero()) levels_.engine.physics.setGravity({document_.zcGravityInfo->x, -document_.zcGravityInfo->y});
}

void ZonecraftLoader::createAllNodes() {
    for (const ZCDictionary* entry : document_.layers()) {
        auto& layer = levels_.engine.stage.add<ZCLayer>(levels_, *entry);
        // Each top-level layer gets this mark, but `mainZCLayer` answers only the last one added.
        layer.zcIsMainLayer = true;
        layer.zcParentLoader = this;
        // Paired with `removeZCMainLayer` in `removeSelf`.
        levels_.settings.addZCMainLayer(layer);
        topLayers_.emplace_back(layer);
    }
}

void ZonecraftLoader::createBackgroundColor() {
    // All three are needed: a layer to hold the rectangle, its extent and its colour. Without one
    // of them there is simply no background.
    if (!mainZCLayer() || !document_.zcGameWorldRect || !document_.zcBackgroundColor) return;
    auto& background = mainZCLayer()->add<Rect>(document_.zcGameWorldRect->bounds());
    background.setFillColor(document_.zcBackgroundColor->opaqueColor());
    // The sprites are already in the layer, and the rectangle would otherwise cover them.
    background.toBack();
    background_ = background;
}

void ZonecraftLoader::createAllJoints() {
    // Only joints made by this call are entered by name below, so a second call does not give an
    // older joint its lost name back. For joints named A, B, A, `joints_` grows by three, while
    // the map holds B and the second A.
    const size_t first = joints_.size();
    buildEach(document_.zcJoints, *this, joints_);
    // A later joint of a name takes the earlier one's place, which lives on unnamed.
    for (size_t i = first; i < joints_.size(); ++i) loadedJoints_[joints_[i]->zcUniqueName] = joints_[i].get();
}

void ZonecraftLoader::createParallaxes() {
    buildEach(document_.zcParallaxes, *this, parallaxes_);
}

void ZonecraftLoader::startAllPaths() const {
    // Tested here because `allSprites` would print a line when there is no main layer.
    if (!mainZCLayer()) return;
    for (ZCSprite* sprite : allSprites()) sprite->path.launch();
}

void ZonecraftLoader::createPhysicBoundaries() const {
    if (!hasPhysicBoundaries()) return printMissingBoundaries("createPhysicBoundaries");
    if (!expectMainLayer()) return;
    const ZCDictionary& info = *document_.zcWb;
    const BodyShape material = materialOf(info);
    // Each side is an object of its own in the main layer, with its own name and tag, so that the
    // sides can be told apart. All four share one material and differ only in their edge.
    const auto addSide = [&](std::string_view name, std::string_view tagKey, EdgeShape edge) {
        auto& side = mainZCLayer()->add<ZCBoundaryLine>();
        side.zcUniqueName = fmt::format("ZC_PHYSIC_BOUNDARIES_{}", name);
        side.zcTag = info.wholeForKey(tagKey);
        levels_.engine.physics.addBody(side, BodyType::Static, shaped(material, edge));
    };
    // With bounds 0, 0, 800, 600, the top side runs from (0, 0) to (800, 0) and the left one from
    // (0, 0) to (0, 600). The four edges meet at the corners.
    const auto [left, top, right, bottom] = info.rectForKey("WBRect").bounds();
    addSide("TOP", "TagTop", {{left, top}, {right, top}});
    addSide("LEFT", "TagLeft", {{left, top}, {left, bottom}});
    addSide("RIGHT", "TagRight", {{right, top}, {right, bottom}});
    addSide("BOTTOM", "TagBottom", {{left, bottom}, {right, bottom}});
}

Group& ZonecraftLoader::homeOfNewSprites() const {
    if (mainZCLayer()) return *mainZCLayer();
    return levels_.engine.stage;
}

ZCSprite* ZonecraftLoader::createSpriteFromFCDocument(const SheetSprite& source) const {
    return zonecraft::createSpriteFromFCDocument(levels_, homeOfNewSprites(), source);
}

ZCSprite* ZonecraftLoader::createAnimatedSpriteFromFCDocument(const SheetSprite& source,
                                                              const std::string& mainAnimName,
                                                              const std::vector<std::string>& otherAnimations) const {
    return zonecraft::createAnimatedSpriteFromFCDocument(levels_, homeOfNewSprites(), source, mainAnimName,
                                                         otherAnimations);
}

ZCSprite* ZonecraftLoader::createSpriteWithUniqueName(std::string_view uniqueName) const {
    if (!expectMainLayer()) return nullptr;
    const ZCDictionary* entry = document_.spriteNamed(uniqueName);
    // The document's entry is tried first, so a sprite can be copied even when the one first built
    // from it is gone. The copy goes into the main layer, whichever layer held the original.
    if (ZCSprite* copy = entry ? spriteWithDictionary(levels_, *mainZCLayer(), *entry) : nullptr) return copy;

    // Reached when the document has no such entry or nothing could be made from it. A live sprite
    // can then be made again from its sheet, provided that it knows its sprite, sheet and document
    // names.
    const ZCSprite* live = spriteWithUniqueName(uniqueName);
    if (!live || live->fcSpriteName.empty() || live->fcSheetName.empty() || live->fcSceneName.empty()) return nullptr;
    return createSpriteFromFCDocument({live->fcSpriteName, live->fcSheetName, live->fcSceneName});
}

void ZonecraftLoader::setPaused(bool paused) {
    paused ? pause() : resume();
}

void ZonecraftLoader::pause() {
    for (ZCSprite* sprite : allSprites()) {
        // What is running has to be noted before it is stopped. A second pause finds everything
        // stopped and adds nothing, so the first notes stay right.
        if (!sprite->path.isPathMovementPaused()) heldPaused_.paths.emplace_back(sprite);
        if (!sprite->animation.isAnimationPaused()) heldPaused_.animations.emplace_back(sprite);
        sprite->path.pausePathMovement();
        sprite->animation.pauseAnimation();
    }
    for (ZCParallaxNode* parallax : allParallaxes()) {
        if (!parallax->isPaused()) heldPaused_.parallaxes.emplace_back(parallax);
        parallax->setPaused(true);
    }
}

void ZonecraftLoader::resume() {
    // The notes are emptied at once, so a second resume restarts nothing. They are handles, so
    // that objects removed during the pause can be left out.
    const HeldPaused held = std::exchange(heldPaused_, {});
    for (ZCSprite* sprite : liveObjects(held.paths)) sprite->path.startPathMovement();
    for (ZCSprite* sprite : liveObjects(held.animations)) sprite->animation.playAnimation();
    for (ZCParallaxNode* parallax : liveObjects(held.parallaxes)) parallax->setPaused(false);
}

void ZonecraftLoader::removeBackgroundColor() {
    if (background_) background_->removeSelf();
}

void ZonecraftLoader::removeJoint(std::string_view uniqueName) {
    ZCJoint* joint = jointWithUniqueName(uniqueName);
    if (!joint) return;
    // Written first: the name may be the joint's own.
    levels_.app.log.debug("Removed {}", std::string(uniqueName));
    joint->removeSelf();
}

void ZonecraftLoader::removeAllJoints() {
    // `allJoints` returns a list of its own, so the loop is not disturbed when joints leave
    // `joints_` on the way.
    for (ZCJoint* joint : allJoints()) joint->removeSelf();
}

void ZonecraftLoader::destroyJoint(const ZCJoint& joint) {
    const auto named = loadedJoints_.find(joint.zcUniqueName);
    // The name goes only if it still leads to this joint: removing the first of two joints named A
    // leaves the second one to be found. Removing the second does not bring the name back to the
    // first.
    if (named != loadedJoints_.end() && named->second == &joint) loadedJoints_.erase(named);
    // This deletes the joint, so its name has to be read before. The joint must be in `joints_`,
    // because `erase` does not accept the end position.
    joints_.erase(std::ranges::find(joints_, &joint, &std::unique_ptr<ZCJoint>::get));
}

void ZonecraftLoader::destroyParallax(const ZCParallaxNode& parallax) {
    // Deletes the parallax, so the reference is dead afterwards. As with joints, it must be one
    // that this loader owns.
    parallaxes_.erase(std::ranges::find(parallaxes_, &parallax, &std::unique_ptr<ZCParallaxNode>::get));
}

void ZonecraftLoader::removeSelf() {
    collisions.clear();
    parallaxes_.clear();
    // The earlier joints of a name go too: the loader owns them.
    loadedJoints_.clear();
    joints_.clear();
    removeBackgroundColor();
    // The list is emptied before the first layer goes, so `mainZCLayer` already answers null while
    // the layers are being removed.
    for (ZCLayer* layer : liveObjects(std::exchange(topLayers_, {}))) {
        levels_.settings.removeZCMainLayer(*layer);
        layer->removeSelf();
    }
    // With an empty document, the gravity, world and boundary queries find nothing more.
    document_ = {};
}

}  // namespace tw::zonecraft
