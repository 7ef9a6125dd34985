/*
 * Turns a shape's description into solver shapes, in metres. `SolidMaker` is visited with the
 * description, places its points, and drops whatever is too small, too thin or too far away. A
 * polygon is replaced by its convex hull and cut into pieces that the solver can hold, so one
 * description may give several shapes or none.
 */
#include "runtime/physics/solid_shapes.h"

#include <algorithm>
#include <span>

#include <box2d/box2d.h>

#include "runtime/physics/convex_hull.h"

namespace tw::inline runtime {

namespace {

using Solids = std::vector<std::unique_ptr<b2Shape>>;

// In metres.
constexpr double shortestSide = b2_linearSlop / 2;
// Just below this distance, neighbouring single-precision numbers are about 0.008 apart.
constexpr double farthestPoint = 1e5;
// In square metres: a square with sides of a millimetre.
constexpr double smallestArea = 1e-6;
/// Below this share of its longest side squared, a polygon's area drowns in single-precision rounding.
constexpr double thinnestShare = 1e-5;

// NaN compares false, so it counts as too far.
bool isNear(Vec2 point) {
    return point.length() < farthestPoint;
}

/// Fills the shape in by hand: the solver's own set-up asserts where this answers null.
std::unique_ptr<b2Shape> convexPiece(std::span<const Vec2> corners) {
    // Takes from three to `b2_maxPolygonVertices` corners, since they are written to fixed arrays
    // without a check.
    auto shape = std::make_unique<b2PolygonShape>();
    shape->m_count = static_cast<int32>(corners.size());
    double area = 0;
    double longestSide = 0;
    Vec2 moment;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Measured from the first corner, which keeps the products small and makes each side one
        // triangle of a fan.
        const Vec2 from = corners[i] - corners[0];
        const Vec2 to = corners[(i + 1) % corners.size()] - corners[0];
        const Vec2 side = to - from;
        shape->m_vertices[i] = unscaled(corners[i]);
        // Points outwards for this winding: the bottom side (1, 0) of a square gets (0, -1).
        shape->m_normals[i] = unscaled(Vec2{side.y, -side.x} / side.length());
        area += cross(from, to) / 2;
        // A triangle's centroid is (from + to) / 3 and its area is half the cross product, hence
        // the 6.
        moment += (from + to) * (cross(from, to) / 6);
        longestSide = std::max(longestSide, side.length());
    }
    // A longest side of 10 metres needs at least 0.001 square metres. This also keeps the division
    // below from meeting an area of 0.
    if (area < std::max(smallestArea, thinnestShare * longestSide * longestSide)) return nullptr;
    shape->m_centroid = unscaled(corners[0] + moment / area);
    return shape;
}

struct SolidMaker {
    Bounds picture;
    Vec2 origin;
    PhysicsUnits units;

    /// In metres, and already rounded as the solver will keep it.
    Vec2 place(Vec2 point) const {
        // Rounding here, before the hull is made, lets the later checks see points that have
        // fallen together.
        const b2Vec2 placed = units.toMetres(origin + point);
        return {placed.x, placed.y};
    }

    // `place` adds the origin to every point, so it is taken off the picture's bounds first.
    Solids operator()(BoundsShape) const { return (*this)(PolygonShape::box(picture.moved(-origin))); }

    Solids operator()(const CircleShape& circle) const {
        const double radius = circle.radius / units.perMetre;
        // Written as a negated whole so that a NaN radius is dropped too.
        if (!(radius >= shortestSide && radius < farthestPoint && isNear(place(circle.center)))) return {};
        auto shape = std::make_unique<b2CircleShape>();
        shape->m_radius = static_cast<float>(radius);
        shape->m_p = unscaled(place(circle.center));
        return only(std::move(shape));
    }

    Solids operator()(const EdgeShape& edge) const {
        const Vec2 from = place(edge.from);
        const Vec2 to = place(edge.to);
        if (!isNear(from) || !isNear(to) || distance(from, to) < shortestSide) return {};
        auto shape = std::make_unique<b2EdgeShape>();
        shape->SetTwoSided(unscaled(from), unscaled(to));
        return only(std::move(shape));
    }

    Solids operator()(const PolygonShape& polygon) const {
        std::vector<Vec2> points = polygon.points;
        for (Vec2& point : points) point = place(point);
        // One unusable point drops the whole polygon, not just that corner.
        if (points.size() < 3 || !std::ranges::all_of(points, isNear)) return {};

        // A fan about the first corner, each piece with as many corners as the solver allows.
        Solids pieces;
        for (std::vector<Vec2> rest = convexHull(std::move(points), shortestSide); rest.size() >= 3;) {
            // With a limit of 8, ten corners give a piece of 0 to 7; corners 1 to 6 are then
            // erased, and 0, 7, 8 and 9 make the second piece. Each round erases at least one
            // corner, so the loop ends.
            const auto taken = std::min<std::ptrdiff_t>(std::ssize(rest), b2_maxPolygonVertices);
            // A piece too thin to solve is left out and the rest are kept.
            if (auto piece = convexPiece(std::span(rest).first(taken))) pieces.push_back(std::move(piece));
            rest.erase(rest.begin() + 1, rest.begin() + taken - 1);
        }
        return pieces;
    }

    // A braced list would have to copy the pointer, which `unique_ptr` forbids.
    static Solids only(std::unique_ptr<b2Shape> shape) {
        Solids solids;
        solids.push_back(std::move(shape));
        return solids;
    }
};

}  // namespace

Solids solidShapes(const ShapeGeometry& geometry, const Bounds& picture, Vec2 origin, PhysicsUnits units) {
    // Each kind of geometry needs its own overload in `SolidMaker`, or this does not compile.
    return std::visit(SolidMaker{picture, origin, units}, geometry);
}

}  // namespace tw::inline runtime
