/*
 * Turns outlines and paths into indexed triangles that can carry a texture. Rings and paths are
 * first rid of repeated points, so that each side has a direction. The constructor derives the
 * box, any missing texture coordinates and their density; the factories then set what only they
 * know. The border is worked out when first asked for and kept.
 */
#include "runtime/render/figure.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "runtime/base/units.h"

namespace tw::inline runtime {
namespace {

// Positive when the corners run clockwise with y downwards, 0 when they lie on a line.
double doubleArea(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - a);
}

/// Drops each point that repeats the one before it.
std::vector<Vec2> withoutRepeats(std::span<const Vec2> path, bool isClosed) {
    constexpr double apart = 1e-6;
    std::vector<Vec2> points;
    for (const Vec2 point : path) {
        if (points.empty() || distance(points.back(), point) > apart) points.push_back(point);
    }
    // A closed ring may end on its first point; kept, that would make a side of no length, by
    // which `band` would divide.
    if (isClosed && points.size() > 1 && distance(points.front(), points.back()) <= apart) points.pop_back();
    return points;
}

/// Ear clipping. A ring that crosses itself is filled as far as it goes.
std::vector<uint32_t> triangulate(const std::vector<Vec2>& ring) {
    double area = 0;
    for (size_t i = 2; i < ring.size(); ++i) area += doubleArea(ring[0], ring[i - 1], ring[i]);
    std::vector<uint32_t> left(ring.size());
    std::iota(left.begin(), left.end(), 0);
    if (area < 0) std::ranges::reverse(left);

    // An ear turns the positive way and holds no other remaining point, not even on its sides.
    // Points that coincide with a corner do not count, or a ring that touches itself would block
    // its own ears.
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        return doubleArea(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vec2 p = ring[other];
                   return p != a && p != b && p != c && doubleArea(a, b, p) >= 0 && doubleArea(b, c, p) >= 0 &&
                          doubleArea(c, a, p) >= 0;
               });
    };
    std::vector<uint32_t> triangles;
    // A full round without an ear ends the loop, so a tangled ring cannot hang it. The square 0 1
    // 2 3 loses corner 1 first, as triangle 0 1 2, and then corner 3, as 2 3 0.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const size_t tip = (at + 1) % left.size();
        const uint32_t corners[] = {left[at], left[tip], left[(at + 2) % left.size()]};
        if (!isEar(ring[corners[0]], ring[corners[1]], ring[corners[2]])) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
        left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace

Figure::Figure(std::vector<Vec2> points, std::vector<uint32_t> triangles, std::vector<Vec2> uvs)
    : points_(std::move(points)),
      triangles_(std::move(triangles)),
      uvs_(std::move(uvs)),
      bounds_(boundsOf(points_)),
      thickness_(std::min(bounds_.width(), bounds_.height())) {
    const Transform toUnitSquare = Transform::between(bounds_, {0, 0, 1, 1});
    for (size_t i = uvs_.size(); i < points_.size(); ++i) uvs_.push_back(toUnitSquare.apply(points_[i]));
    if (!(thickness_ > 0)) triangles_.clear();

    const auto areaIn = [&](const std::vector<Vec2>& plane) {
        double area = 0;
        for (size_t i = 0; i < triangles_.size(); i += 3) {
            area += std::abs(doubleArea(plane[triangles_[i]], plane[triangles_[i + 1]], plane[triangles_[i + 2]]));
        }
        return area;
    };
    // The root turns a ratio of areas into one of lengths: the unit square over a 100 x 50 box
    // gives about 0.014. Without area it stays 0.
    if (const double area = areaIn(points_); area > 0) uvDensity_ = std::sqrt(areaIn(uvs_) / area);
}

Figure Figure::box(const Bounds& box) {
    Figure figure(ringAround(box), {0, 1, 2, 0, 2, 3});
    figure.sharesCorners_ = true;
    figure.isBox_ = true;
    figure.border_ = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    return figure;
}

Figure Figure::inside(std::vector<Vec2> ring) {
    ring = withoutRepeats(ring, true);
    auto triangles = triangulate(ring);
    Figure figure(std::move(ring), std::move(triangles));
    figure.sharesCorners_ = true;
    return figure;
}

Figure Figure::band(std::span<const Vec2> path, double width, bool isClosed) {
    const auto spine = withoutRepeats(path, isClosed);
    const auto count = static_cast<uint32_t>(spine.size());
    if (count < 2) return {{}, {}};

    const uint32_t segments = isClosed ? count : count - 1;
    const auto leftOf = [&](uint32_t segment) {
        const Vec2 along = spine[(segment + 1) % count] - spine[segment];
        return Vec2{along.y, -along.x} / along.length();
    };
    std::vector<Vec2> points;  // left and right by turns
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t before = i > 0 ? i - 1 : isClosed ? count - 1 : 0;
        // At an open end both normals are those of the one segment there, which `mitre` answers
        // unchanged, so the end is cut square.
        const Vec2 left = mitre(leftOf(before), leftOf(std::min(i, segments - 1))) * (width / 2);
        points.insert(points.end(), {spine[i] + left, spine[i] - left});
    }
    std::vector<uint32_t> triangles;
    for (uint32_t i = 0; i < segments; ++i) {
        const uint32_t here = 2 * i;
        // Spine point i owns vertices 2i and 2i + 1. The remainder matters only for a closed band,
        // whose last segment leads back to the first pair.
        const uint32_t next = 2 * ((i + 1) % count);
        triangles.insert(triangles.end(), {here, next, here + 1, here + 1, next, next + 1});
    }
    Figure figure(std::move(points), std::move(triangles));
    figure.sharesCorners_ = true;
    // The box around a slanting band does not tell how wide it is across.
    figure.thickness_ = width;
    return figure;
}

const std::vector<Figure::Edge>& Figure::border() const {
    if (border_) return *border_;

    // Triangles may share a corner without sharing its vertex.
    std::map<std::pair<double, double>, uint32_t> firstAt;
    const auto welded = [&](uint32_t vertex) {
        return firstAt.try_emplace({points_[vertex].x, points_[vertex].y}, vertex).first->second;
    };
    std::map<std::pair<uint32_t, uint32_t>, Edge> unpaired;
    for (size_t i = 0; i < triangles_.size(); i += 3) {
        uint32_t corners[] = {triangles_[i], triangles_[i + 1], triangles_[i + 2]};
        const double area = doubleArea(points_[corners[0]], points_[corners[1]], points_[corners[2]]);
        if (!(std::abs(area) > 0)) continue;
        // Makes each edge run with the figure on its right.
        if (area < 0) std::swap(corners[1], corners[2]);
        for (int side = 0; side < 3; ++side) {
            const Edge edge{corners[side], corners[(side + 1) % 3]};
            const std::pair<uint32_t, uint32_t> ends = std::minmax({welded(edge.from), welded(edge.to)});
            // The second triangle at an edge strikes it out, whichever way it runs there, so a box
            // split along 0-2 keeps just its four sides. What is left comes out in order of vertex
            // numbers, not along the outline.
            if (unpaired.erase(ends) == 0) unpaired.emplace(ends, edge);
        }
    }
    border_.emplace();
    for (const auto& [ends, edge] : unpaired) border_->push_back(edge);
    return *border_;
}

Bounds boundsOf(std::span<const Vec2> points) {
    Bounds box = Bounds::at(points.empty() ? Vec2{} : points.front());
    for (const Vec2 point : points) box = box.united(Bounds::at(point));
    return box;
}

std::vector<Vec2> ringAround(const Bounds& box, double cornerRadius) {
    const double radius = std::max(std::min({cornerRadius, box.width() / 2, box.height() / 2}), 0.0);
    const Bounds inner = box.grown(-radius);
    std::vector<Vec2> centres{
        {inner.xMin, inner.yMin}, {inner.xMax, inner.yMin}, {inner.xMax, inner.yMax}, {inner.xMin, inner.yMax}};
    if (!(radius > 0)) return centres;

    // Enough to stay within a tenth of a unit of the arc.
    const int steps = static_cast<int>(std::clamp(1.8 * std::sqrt(radius), 4.0, 48.0));
    std::vector<Vec2> ring;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Each arc starts a quarter turn on from the one before. A radius of 16 gives 7 steps,
            // so 8 points a corner and 32 in all.
            ring.push_back(centres[corner] + Vec2{-radius, 0}.rotated(90.0 * corner + 90.0 * step / steps));
        }
    }
    return ring;
}

Vec2 mitre(Vec2 normal, Vec2 otherNormal) {
    constexpr double sharpest = 0.25;
    // Unit normals at right angles add up to a diagonal that moves one along each, divided by 1;
    // equal ones add up to twice themselves, divided by 2. Once their dot product falls below
    // -0.75 the divisor is held, so no corner goes further than about 2.83 units.
    return (normal + otherNormal) / std::max(1 + dot(normal, otherNormal), sharpest);
}

}  // namespace tw::inline runtime
