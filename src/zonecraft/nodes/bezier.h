#pragma once

#include <vector>

#include "runtime/display/group.h"
#include "runtime/physics/physics.h"
#include "zonecraft/documents/property_list.h"
#include "zonecraft/nodes/node.h"

namespace tw::zonecraft {

/// A chain of cubic curves that may be drawn, be solid, and be a path for sprites. Its points are its layer's.
/// Unlike a sprite it gets its body at once.
class ZCBezier : public Group, public ZCNode {
public:
    /// The entry must have texture properties.
    ZCBezier(Parent parent, Physics& physics, const ZCDictionary& entry);

    bool zcIsLine = false;  ///< each curve is the straight line between its ends
    bool zcIsPath = false;
    double zcLineWidth = 0;
    ZCRect zcLineColor;
    std::vector<Vec2> zcPathPoints;  ///< empty unless it is a path
    // Kept for callers: nothing is filled.
    bool zcIsClosed = false;
    bool zcIsTile = false;
    ZCRect zcColor;

private:
    /// The points of one curve, both ends included.
    using Curve = std::vector<Vec2>;

    void readFields(const ZCDictionary& texture);
    void draw(const std::vector<Curve>& curves);
    void makePath(const std::vector<Curve>& curves);
    void makeBody(Physics& physics, const ZCDictionary& properties, const std::vector<Curve>& curves);
};

}  // namespace tw::zonecraft
