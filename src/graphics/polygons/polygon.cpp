/*
 * Turns any list of points into a normalised ring, then measures, queries, transforms and splits
 * it. The constructor drops straight corners, fixes the winding, looks for crossings and measures
 * only a legal ring, in that order, since each step relies on the one before. Triangulation goes
 * through ear clipping, and the convex split joins those triangles up again.
 */
#include "graphics/polygons/polygon.h"

#include <algorithm>
#include <limits>

#include "graphics/polygons/ear_clipping.h"
#include "runtime/base/units.h"

namespace tw::graphics {
namespace {

// Compared with a cross product, which is twice the area of the triangle at the corner. It is
// therefore an area and not an angle.
constexpr double straight = 1e-32;

// Adding the size before taking 1 keeps the unsigned index from wrapping below zero at the first
// vertex.
double turnAt(const Points& ring, size_t i) {
    return turn(ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]);
}

/// The points at which the ring really turns, starting from the last one given.
Points cornersOf(std::span<const Vec2> points) {
    // Each copy of a repeated point lies in line with the other, so the corner would be lost altogether.
    Points ring;
    // This drops only neighbouring repeats. The last and first points are neighbours too, in a
    // ring that was given closed, and the next line deals with them.
    std::ranges::unique_copy(points, std::back_inserter(ring));
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();

    Points corners;
    // A, B, C, D are visited as D, A, B, C.
    for (size_t step = 0; step < ring.size(); ++step) {
        const size_t i = (step + ring.size() - 1) % ring.size();
        // The turn is judged between neighbours in the full ring, not among the corners kept so
        // far. Points that all lie on one line leave an empty list.
        if (std::abs(turnAt(ring, i)) > straight) corners.push_back(ring[i]);
    }
    return corners;
}

/// Edges that only touch or overlap do not cross.
bool crossesItself(const Points& ring) {
    // The product is negative only when a and b lie strictly on opposite sides of the line through
    // c and d. That line is endless, so a real crossing needs the test both ways round.
    const auto straddles = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return turn(c, d, a) * turn(c, d, b) < 0; };
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[(i + ring.size() - 1) % ring.size()];
        const Vec2 b = ring[i];
        // Starting at i + 2 skips the next edge, which shares b. The first and last edges share a
        // vertex as well, but there the turn is 0 and the strict test turns them down.
        for (size_t k = i + 2; k < ring.size(); ++k) {
            if (straddles(a, b, ring[k - 1], ring[k]) && straddles(ring[k - 1], ring[k], a, b)) return true;
        }
    }
    return false;
}

}  // namespace

Polygon::Polygon(std::span<const Vec2> points) : vertices_(cornersOf(points)) {
    if (lackOfPointsToBuildPolygon()) return;
    const auto leftmost = std::ranges::min_element(vertices_, {}, &Vec2::x);
    // A simple ring bulges outwards at its leftmost vertex, even if it is concave elsewhere, so
    // the sign of that one turn tells the winding of the whole.
    if (turnAt(vertices_, leftmost - vertices_.begin()) < 0) std::ranges::reverse(vertices_);
    selfIntersecting_ = crossesItself(vertices_);
    if (!selfIntersecting_) measure();
}

void Polygon::measure() {
    Vec2 moment;
    forEachEdge(vertices_, [&](Vec2 p, Vec2 q) {
        // Each edge forms a signed triangle with the origin, and the parts outside the ring cancel
        // out. For the unit square from (0, 0) to (1, 1) the area sums to 1 and the moment to (3,
        // 3), which divided by 6 gives the centroid (0.5, 0.5).
        area_ += cross(p, q) / 2;
        moment += (p + q) * cross(p, q);
    });
    centroid_ = moment / (6 * area_);
    for (const Vec2 vertex : vertices_) radius_ = std::max(radius_, distance(centroid_, vertex));
}

Bounds Polygon::bbox() const {
    constexpr double far = std::numeric_limits<double>::infinity();
    Bounds box{far, far, -far, -far};
    for (const Vec2 vertex : vertices_) box = box.united(Bounds::at(vertex));
    return box;
}

bool Polygon::isConvex() const {
    if (vertices_.size() <= 3) return true;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        if (turnAt(vertices_, i) < 0) return false;
    }
    return true;
}

bool Polygon::contains(Vec2 point) const {
    bool inside = false;
    forEachEdge(vertices_, [&](Vec2 p, Vec2 q) {
        // A vertex on the ray's line counts for the edge that leaves it upwards, so it is never counted twice.
        if ((p.y < point.y) == (q.y < point.y)) return;
        // The edge spans the point's height here, so q.y - p.y is not 0. The edge counts when it
        // lies to the right: for the point (1, 2), the edge from (4, 0) to (4, 4) flips the answer
        // and one along x = 0 does not.
        if (point.x - p.x < (point.y - p.y) * (q.x - p.x) / (q.y - p.y)) inside = !inside;
    });
    return inside;
}

std::vector<double> Polygon::intersectionsWithRay(Vec2 origin, Vec2 direction) const {
    std::vector<double> crossings;
    forEachEdge(vertices_, [&](Vec2 from, Vec2 to) {
        const Vec2 edge = to - from;
        if (const double slant = cross(direction, edge); slant != 0) {
            // This share is measured back from `to`. With origin (0, 0), direction (1, 0) and an
            // edge from (2, -1) to (2, 1), slant is 2, the share 0.5 and the crossing 2. Both ends
            // count, so a line through a vertex can report it once for each of its two edges.
            const double alongEdge = cross(direction, to - origin) / slant;
            if (alongEdge >= 0 && alongEdge <= 1) crossings.push_back(cross(to - origin, edge) / slant);
        } else if (cross(direction, from - origin) == 0) {
            crossings.push_back(std::max(dot(direction, from - origin), dot(direction, to - origin)));
        }
    });
    return crossings;
}

std::optional<double> Polygon::intersectsRay(Vec2 origin, Vec2 direction) const {
    const auto crossings = intersectionsWithRay(origin, direction);
    if (crossings.empty()) return std::nullopt;
    // Crossings behind the origin are negative and take part, so the answer can be negative.
    return std::ranges::min(crossings);
}

void Polygon::move(Vec2 by) {
    for (Vec2& vertex : vertices_) vertex += by;
    centroid_ += by;
}

void Polygon::rotate(double radians, std::optional<Vec2> center) {
    const Vec2 pivot = center.value_or(centroid_);
    // The right-hand transform applies first: the pivot goes to the origin, then the turn and the
    // way back follow. The centroid takes the same path, as the pivot may be another point.
    const Transform turned = Transform::of(pivot, toDegrees(radians)) * Transform::of(-pivot);
    for (Vec2& vertex : vertices_) vertex = turned.apply(vertex);
    centroid_ = turned.apply(centroid_);
}

void Polygon::scale(double factor, std::optional<Vec2> center) {
    // A factor above 1 goes beyond the vertex: with centre (1, 0) and factor 2, (3, 0) lands on
    // (5, 0).
    for (Vec2& vertex : vertices_) vertex = lerp(center.value_or(centroid_), vertex, factor);
    radius_ *= factor;
}

std::vector<Polygon> Polygon::triangulate() const {
    std::vector<Polygon> triangles;
    for (const Triangle& corners : clipEars(vertices_)) triangles.emplace_back(corners);
    return triangles;
}

Polygon::Triangulation Polygon::triangulateToIndices() const {
    Triangulation mesh;
    for (const Triangle& corners : clipEars(vertices_)) {
        for (const Vec2 corner : corners) {
            mesh.coordinates.push_back(corner);
            // Taken after the push, the size is the corner's number counted from 1.
            mesh.indices.push_back(static_cast<int>(mesh.coordinates.size()));
        }
    }
    return mesh;
}

// Shared corners are found by exact equality. With equal windings, a shared edge runs opposite
// ways in the two rings: for A, B, C and B, A, D the joint is A and `before` is B, and the result
// is A, D, B, C.
std::optional<Polygon> Polygon::mergedWith(const Polygon& other) const {
    const Points& theirs = other.vertices_;
    const auto findOwn = [this](Vec2 point) { return std::find(vertices_.rbegin(), vertices_.rend(), point); };
    for (size_t i = 0; i < theirs.size(); ++i) {
        const auto joint = findOwn(theirs[i]);
        const Vec2 before = theirs[(i + theirs.size() - 1) % theirs.size()];
        if (joint == vertices_.rend() || findOwn(before) == vertices_.rend()) continue;

        // The base of a reverse iterator points one past its element, so this stops just before
        // the joint. The other ring then supplies the joint itself and leaves out `before`, which
        // still follows from this ring.
        Points ring(vertices_.begin(), joint.base() - 1);
        for (size_t k = 0; k + 1 < theirs.size(); ++k) ring.push_back(theirs[(i + k) % theirs.size()]);
        ring.insert(ring.end(), joint.base(), vertices_.end());
        return Polygon(ring);
    }
    return std::nullopt;
}

std::vector<Polygon> Polygon::splitConvex() const {
    if (isConvex()) return {clone()};
    std::vector<Polygon> pieces = triangulate();
    for (size_t i = 0; i < pieces.size(); ++i) {
        // After a merge k stays, because the next piece has slid into its place. A piece once
        // passed over is not tried again for the same i, so the split need not be the smallest
        // possible.
        for (size_t k = i + 1; k < pieces.size();) {
            if (auto merged = pieces[i].mergedWith(pieces[k]); merged && merged->isConvex()) {
                pieces[i] = std::move(*merged);
                pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(k));
            } else {
                ++k;
            }
        }
    }
    return pieces;
}

}  // namespace tw::graphics
