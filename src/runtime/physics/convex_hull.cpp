/*
 * Sorts the points from left to right, then walks them forwards for one side of the hull and
 * backwards for the other. Corners that nearly coincide are merged at the end.
 */
#include "runtime/physics/convex_hull.h"

#include <algorithm>
#include <ranges>
#include <tuple>

namespace tw::inline runtime {

namespace {

/// One side of the hull of sorted points, without its last point.
void appendHullSide(std::ranges::range auto&& sorted, std::vector<Vec2>& hull) {
    const size_t start = hull.size();
    const auto turnsOutwards = [&](Vec2 next) {
        const Vec2 from = hull[hull.size() - 2];
        return cross(hull.back() - from, next - from) > 0;
    };
    // A corner that does not turn strictly is popped: of (0, 0), (1, 0), (2, 0) the middle one
    // goes. `start` keeps the second walk from popping the first side.
    for (const Vec2 point : sorted) {
        while (hull.size() >= start + 2 && !turnsOutwards(point)) hull.pop_back();
        hull.push_back(point);
    }
    hull.pop_back();
}

}  // namespace

std::vector<Vec2> convexHull(std::vector<Vec2> points, double shortestSide) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, {}, [](Vec2 point) { return std::tuple(point.x, point.y); });
    std::vector<Vec2> hull;
    appendHullSide(points, hull);
    appendHullSide(points | std::views::reverse, hull);

    const auto coincide = [&](Vec2 a, Vec2 b) { return distance(a, b) < shortestSide; };
    std::vector<Vec2> corners;
    for (const Vec2 corner : hull) {
        // The list is a ring, so its last corner may also coincide with the first.
        if (corners.empty() || !(coincide(corner, corners.back()) || coincide(corner, corners.front()))) {
            corners.push_back(corner);
        }
    }
    return corners;
}

}  // namespace tw::inline runtime
