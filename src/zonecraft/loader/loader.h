#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/io/files.h"
#include "zonecraft/bodies/joint.h"
#include "zonecraft/documents/level_document.h"
#include "zonecraft/loader/tag_collisions.h"
#include "zonecraft/nodes/batch.h"
#include "zonecraft/nodes/bezier.h"
#include "zonecraft/nodes/layer.h"
#include "zonecraft/nodes/parallax.h"
#include "zonecraft/sprites/sprite_factory.h"

namespace tw::zonecraft {

/// One level document and all that was built from it, which goes when the loader does. Scenes get theirs from `Level`.
class ZonecraftLoader : public Tracked {
public:
    /// Reads the document and builds nothing yet. One that is missing or refused leaves the loader empty.
    ZonecraftLoader(LevelRuntime& levels, const std::string& levelFile, Directory resourceDir = Directory::Resource);
    virtual ~ZonecraftLoader();

    TagCollisions collisions;

    LevelRuntime& levels() const { return levels_; }
    const LevelDocument& document() const { return document_; }
    /// The last of the document's top-level layers. It starts on top of the stage, for the caller to take.
    ZCLayer* mainZCLayer() const { return topLayers_.empty() ? nullptr : topLayers_.back().get(); }

    /// The game's own build: the nodes only, and their sprites without bodies.
    void instantiateObjects() { createAllNodes(); }
    void instantiateSprites() { instantiateObjects(); }
    void instantiateObjectsWithBackground();
    /// Every step below, reporting its progress. Sprites still get no bodies.
    void originalInstantiateObjects();
    void callLoadingProgressWithValue(double progress);

    void createGravity() const;
    void createAllNodes();
    void createBackgroundColor();
    /// After the sprites have got their bodies.
    void createAllJoints();
    void createParallaxes();
    void startAllPaths() const;
    void createPhysicBoundaries() const;

    // Further sprites, on top of the main layer, or of the stage when there is none. Null when none can be made.
    ZCSprite* createSpriteFromFCDocument(const SheetSprite& source) const;
    ZCSprite* createAnimatedSpriteFromFCDocument(const SheetSprite& source, const std::string& mainAnimName,
                                                 const std::vector<std::string>& otherAnimations = {}) const;
    /// A copy of a sprite of the level.
    ZCSprite* createSpriteWithUniqueName(std::string_view uniqueName) const;

    // The main layer's lookups, itself included. Without one they print a line and find nothing.
    ZCLayer* layerWithUniqueName(std::string_view name) const;
    ZCBatch* batchWithUniqueName(std::string_view name) const;
    ZCSprite* spriteWithUniqueName(std::string_view name) const;
    ZCBezier* bezierWithUniqueName(std::string_view name) const;
    std::vector<ZCLayer*> allLayers() const;
    std::vector<ZCBatch*> allBatches() const;
    std::vector<ZCSprite*> allSprites() const;
    std::vector<ZCBezier*> allBeziers() const;
    /// Layers have no tags.
    static std::vector<ZCLayer*> layersWithTag(int /*tag*/) { return {}; }
    std::vector<ZCBatch*> batchesWithTag(int tag) const;
    std::vector<ZCSprite*> spritesWithTag(int tag) const;
    std::vector<ZCBezier*> beziersWithTag(int tag) const;

    // Of several with one name, the last made is found.
    ZCJoint* jointWithUniqueName(std::string_view name) const;
    ZCParallaxNode* parallaxWithUniqueName(std::string_view name) const;
    std::vector<ZCJoint*> allJoints() const;
    std::vector<ZCParallaxNode*> allParallaxes() const;
    std::vector<ZCJoint*> jointsWithTag(int tag) const { return onlyTagged(allJoints(), tag); }

    std::optional<ZCRect> getGameWorldRect() const { return document_.zcGameWorldRect; }
    bool isGravityZero() const;
    bool hasPhysicBoundaries() const;
    std::optional<ZCRect> getPhysicBoundariesRect() const;

    /// Pauses paths, frame animations and parallaxes. Resuming restarts only what this paused.
    void setPaused(bool paused);

    void removeBackgroundColor();
    /// The one `jointWithUniqueName` finds. An earlier joint of the same name stays.
    void removeJoint(std::string_view uniqueName);
    /// Every joint of `allJoints`; afterwards there is none.
    void removeAllJoints();
    /// Removes all that it built and is still in its layers, and leaves it empty. Harmless when repeated.
    void removeSelf();

private:
    friend class ZCJoint;
    friend class ZCParallaxNode;

    struct HeldPaused {
        std::vector<Handle<ZCSprite>> paths;
        std::vector<Handle<ZCSprite>> animations;
        std::vector<Handle<ZCParallaxNode>> parallaxes;
    };

    void destroyJoint(const ZCJoint& joint);
    void destroyParallax(const ZCParallaxNode& parallax);
    ZCLayer* expectMainLayer() const;
    static void printMissingBoundaries(std::string_view operation);
    Group& homeOfNewSprites() const;
    void pause();
    void resume();

    LevelRuntime& levels_;
    LevelDocument document_;
    std::vector<Handle<ZCLayer>> topLayers_;
    Handle<DisplayObject> background_;
    /// Every joint made, in the order made, until it is removed or the loader is.
    std::vector<std::unique_ptr<ZCJoint>> joints_;
    /// The joints by name: of two with one name the later, which is all the queries see.
    std::map<std::string, ZCJoint*, std::less<>> loadedJoints_;
    std::vector<std::unique_ptr<ZCParallaxNode>> parallaxes_;
    HeldPaused heldPaused_;
};

}  // namespace tw::zonecraft
