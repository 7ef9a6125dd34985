#pragma once

#include "runtime/base/geometry.h"

// In all of these, edges that touch count as meeting.
namespace tw::inline frame {

constexpr bool checkBoxIntersection(const Bounds& a, const Bounds& b) {
    return a.overlaps(b);
}

/// With each box shrunk on every side.
constexpr bool checkBoxIntersection2(const Bounds& a, const Bounds& b, double insetA = 0, double insetB = 0) {
    return a.grown(-insetA).overlaps(b.grown(-insetB));
}

constexpr bool checkBoxInBox(const Bounds& small, const Bounds& big) {
    return small.xMin >= big.xMin && small.xMax <= big.xMax && small.yMin >= big.yMin && small.yMax <= big.yMax;
}

/// With the small box shrunk on every side.
constexpr bool checkBoxInBox2(const Bounds& small, const Bounds& big, double inset = 0) {
    return checkBoxInBox(small.grown(-inset), big);
}

constexpr bool checkPointInBox(Vec2 point, const Bounds& box) {
    return box.contains(point);
}

/// With `range` of tolerance on three sides, and twice that on the left.
constexpr bool checkPointInBox_ext(Vec2 point, Bounds box, double range = 0) {
    box.xMin -= range;
    return box.grown(range).contains(point);
}

/// Whether the point is not below the box.
constexpr bool checkPointInBottom(Vec2 point, const Bounds& box) {
    return point.y <= box.yMax;
}

struct BoxPlacement {
    Vec2 center;
    bool moved = false;
};

/// Where `box` lies just inside `area`. One that is too large keeps its left and top edges inside.
BoxPlacement clampBoxInToBox(const Bounds& box, const Bounds& area);
/// Where `box` lies once it is pushed out of `obstacle` on both axes.
BoxPlacement rejectBB(const Bounds& box, const Bounds& obstacle);

}  // namespace tw::inline frame
