/*
 * Builds a tree of layers, batches, sprites and beziers from nested document entries, and searches
 * it. Each child entry is dispatched on its NodeType, and a nested layer repeats this in its own
 * constructor. Searches walk the display tree afresh on each call, so they reflect its present
 * state.
 */
#include "zonecraft/nodes/layer.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/nodes/batch.h"
#include "zonecraft/nodes/bezier.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

namespace {

/// The nodes of one class below a group, in stacking order, entering only the groups of class `Entered`.
template <typename Node, typename Entered = ZCNodeGroup>
std::vector<Node*> nodesBelow(const Group& group, std::vector<Node*> found = {}) {
    for (DisplayObject* child : group.childView()) {
        // The two tests are independent, so a nested layer can be both listed and entered, and it
        // comes before its own contents. With a sprite, a batch and a layer as children, the
        // default enters both groups, while ZCBatch as Entered leaves the layer's contents out.
        if (auto* node = dynamic_cast<Node*>(child)) found.push_back(node);
        if (const auto* inner = dynamic_cast<Entered*>(child))
            found = nodesBelow<Node, Entered>(*inner, std::move(found));
    }
    return found;
}

}  // namespace

ZCLayer::ZCLayer(Parent parent, LevelRuntime& levels, const ZCDictionary& entry) : ZCNodeGroup(parent, levels, entry) {
    zcUniqueName = entry.has("UniqueName") ? entry.stringForKey("UniqueName") : levels.untitled("Layer");
    // zcParentLoader is not yet set while the constructor runs, so the children made here receive
    // an empty handle.
    for (const ZCDictionary* child : childEntries(entry)) addLayerChildFromDictionary(*child);
}

void ZCLayer::addLayerChildFromDictionary(const ZCDictionary& entry) {
    const auto kind = entry.optionalString("NodeType");
    if (kind == "ZCSprite") {
        addSpriteFromDictionary(entry);
    } else if (kind == "ZCBatch") {
        add<ZCBatch>(levels_, entry).zcParentLoader = zcParentLoader;
    } else if (kind == "ZCLayer") {
        add<ZCLayer>(levels_, entry).zcParentLoader = zcParentLoader;
    } else if (kind == "ZCBezier" && entry.dictForKey("TextureProperties")) {
        // The ZCBezier constructor dereferences the texture properties unchecked, so the condition
        // above must stay.
        add<ZCBezier>(levels_.engine.physics, entry).zcParentLoader = zcParentLoader;
    }
}

ZCLayer* ZCLayer::layerWithUniqueName(std::string_view name) const {
    // The search starts with the children, so a layer does not find itself. Among equal names the
    // first in stacking order wins.
    return firstNamed(nodesBelow<ZCLayer>(*this), name);
}

ZCBatch* ZCLayer::batchWithUniqueName(std::string_view name) const {
    return firstNamed(nodesBelow<ZCBatch>(*this), name);
}

ZCSprite* ZCLayer::spriteWithUniqueName(std::string_view name) const {
    return firstNamed(allSprites(), name);
}

ZCBezier* ZCLayer::bezierWithUniqueName(std::string_view name) const {
    return firstNamed(nodesBelow<ZCBezier>(*this), name);
}

std::vector<ZCLayer*> ZCLayer::allLayers() const {
    return childrenOf<ZCLayer>();
}

std::vector<ZCBatch*> ZCLayer::allBatches() const {
    return childrenOf<ZCBatch>();
}

std::vector<ZCBezier*> ZCLayer::allBeziers() const {
    return childrenOf<ZCBezier>();
}

std::vector<ZCLayer*> ZCLayer::layersWithTag(int tag) const {
    // An empty zcTag equals no number, so a layer appears here only if something has given it a
    // tag.
    return onlyTagged(allLayers(), tag);
}

std::vector<ZCBatch*> ZCLayer::batchesWithTag(int tag) const {
    return onlyTagged(allBatches(), tag);
}

std::vector<ZCBezier*> ZCLayer::beziersWithTag(int tag) const {
    return onlyTagged(allBeziers(), tag);
}

std::vector<ZCSprite*> ZCLayer::allSprites() const {
    return nodesBelow<ZCSprite>(*this);
}

std::vector<ZCSprite*> ZCLayer::spritesWithTag(int tag) const {
    return onlyTagged(nodesBelow<ZCSprite, ZCBatch>(*this), tag);
}

}  // namespace tw::zonecraft
