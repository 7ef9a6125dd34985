#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::inline runtime {

/// The rectangle around the object as it is when the body is made, before its own scale and rotation.
struct BoundsShape {};

struct CircleShape {
    double radius = 0;
    Vec2 center;
};

/// The convex hull of its points, in any order.
struct PolygonShape {
    std::vector<Vec2> points;

    static PolygonShape box(const Bounds& box) {
        return {{{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}}};
    }
};

/// A segment that is solid from both sides. It weighs nothing and meets no other edge.
struct EdgeShape {
    Vec2 from;
    Vec2 to;
};

/// In content units from the origin of a group, or from the middle of any other object's unscaled picture,
/// wherever its anchor is. The object's scale plays no part.
using ShapeGeometry = std::variant<BoundsShape, CircleShape, PolygonShape, EdgeShape>;

/// Shapes of one group always meet (above 0) or never (below 0). Others meet when each one's mask holds the
/// other's category.
struct CollisionFilter {
    uint16_t categoryBits = 1;
    uint16_t maskBits = 0xffff;
    int16_t groupIndex = 0;

    friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

/// One piece of a body.
struct BodyShape {
    ShapeGeometry geometry;
    double density = 1;  ///< kilograms a square metre; sensors weigh too
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false;
    CollisionFilter filter;
};

}  // namespace tw::inline runtime
