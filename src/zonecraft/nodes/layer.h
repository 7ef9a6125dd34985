#pragma once

#include "zonecraft/nodes/node_group.h"

namespace tw::zonecraft {

class ZCBatch;
class ZCBezier;

/// A group of batches, sprites, beziers and other layers, stacked in document order.
class ZCLayer : public ZCNodeGroup {
public:
    ZCLayer(Parent parent, LevelRuntime& levels, const ZCDictionary& entry);

    bool zcIsMainLayer = false;

    void addLayerChildFromDictionary(const ZCDictionary& entry);

    // The first at any depth below this layer, or null.
    ZCLayer* layerWithUniqueName(std::string_view name) const;
    ZCBatch* batchWithUniqueName(std::string_view name) const;
    ZCSprite* spriteWithUniqueName(std::string_view name) const;
    ZCBezier* bezierWithUniqueName(std::string_view name) const;

    // Direct children only.
    std::vector<ZCLayer*> allLayers() const;
    std::vector<ZCBatch*> allBatches() const;
    std::vector<ZCBezier*> allBeziers() const;
    std::vector<ZCLayer*> layersWithTag(int tag) const;
    std::vector<ZCBatch*> batchesWithTag(int tag) const;
    std::vector<ZCBezier*> beziersWithTag(int tag) const;

    /// At any depth.
    std::vector<ZCSprite*> allSprites() const;
    /// Its own and those of its batches, but not those of the layers in it.
    std::vector<ZCSprite*> spritesWithTag(int tag) const;
};

}  // namespace tw::zonecraft
