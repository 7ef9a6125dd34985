#include "attic/curves/jarvis.h"

#include <algorithm>

#include "graphics/polygons/polygon.h"

namespace tw::attic {
namespace {

/// The earliest leftmost point that is a corner. The walk would never come back to one in the middle of an edge.
Vec2 startOf(std::span<const Vec2> points) {
    const double left = std::ranges::min(points, {}, &Vec2::x).x;
    std::vector<Vec2> edge;
    std::ranges::copy_if(points, std::back_inserter(edge), [&](Vec2 point) { return point.x == left; });
    const auto ends = std::ranges::minmax(edge, {}, &Vec2::y);
    return *std::ranges::find_if(edge, [&](Vec2 point) { return point == ends.min || point == ends.max; });
}

Vec2 cornerAfter(Vec2 corner, std::span<const Vec2> points) {
    Vec2 candidate = corner;
    for (const Vec2 point : points) {
        const double side = graphics::turn(corner, point, candidate);
        if (side > 0 || (side == 0 && distance(corner, point) > distance(corner, candidate))) candidate = point;
    }
    return candidate;
}

}  // namespace

std::optional<std::vector<Vec2>> jarvis(std::span<const Vec2> points) {
    if (points.size() < 3) return std::nullopt;
    const Vec2 start = startOf(points);
    std::vector hull{cornerAfter(start, points)};
    // The count ends a walk that rounding has led past its start.
    while (hull.back() != start && hull.size() < points.size()) hull.push_back(cornerAfter(hull.back(), points));
    return hull;
}

}  // namespace tw::attic
