#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::graphics {

using Points = std::vector<Vec2>;
using Triangle = std::array<Vec2, 3>;

/// A simple polygon, freed of collinear vertices and wound so that its area is positive.
/// Any list of points makes one: ask `isLegal` whether it was a good list.
class Polygon {
public:
    /// Triangles that share no vertex: every three indices, counted from 1, name the corners of one.
    struct Triangulation {
        std::vector<int> indices;
        Points coordinates;
    };

    explicit Polygon(std::span<const Vec2> points);
    Polygon(std::initializer_list<Vec2> points) : Polygon(std::span(points)) {}

    bool lackOfPointsToBuildPolygon() const { return vertices_.size() < 3; }
    bool selfIntersecting() const { return selfIntersecting_; }
    bool isLegal() const { return !lackOfPointsToBuildPolygon() && !selfIntersecting_; }

    const Points& vertices() const { return vertices_; }
    /// The winding in which physics shapes are given.
    Points reversedVertices() const { return {vertices_.rbegin(), vertices_.rend()}; }
    /// Made anew from the vertices, so its ring starts one vertex earlier.
    Polygon clone() const { return Polygon(vertices_); }

    // All 0 unless the polygon is legal.
    double area() const { return area_; }
    Vec2 centroid() const { return centroid_; }
    double radius() const { return radius_; }
    void setCentroid(Vec2 centroid) { centroid_ = centroid; }

    /// Inside out, from infinity to minus infinity, when there are no vertices.
    Bounds bbox() const;
    bool isConvex() const;
    /// By the even-odd rule; a point on the boundary may fall either way.
    bool contains(Vec2 point) const;
    /// Where the ray's whole line crosses the edges, in multiples of `direction`.
    std::vector<double> intersectionsWithRay(Vec2 origin, Vec2 direction) const;
    /// The smallest of those.
    std::optional<double> intersectsRay(Vec2 origin, Vec2 direction) const;

    void move(Vec2 by);
    /// About the centroid unless a centre is given.
    void rotate(double radians, std::optional<Vec2> center = {});
    /// Leaves `area` and `centroid` as they were.
    void scale(double factor, std::optional<Vec2> center = {});

    /// Both throw when the ring has no ear left to clip. An ear without area comes out as an illegal polygon.
    std::vector<Polygon> triangulate() const;
    Triangulation triangulateToIndices() const;

    /// The two joined along an edge that they share.
    std::optional<Polygon> mergedWith(const Polygon& other) const;
    std::vector<Polygon> splitConvex() const;

private:
    void measure();

    Points vertices_;
    double area_ = 0;
    Vec2 centroid_;
    double radius_ = 0;
    bool selfIntersecting_ = false;
};

/// Positive when the way from `p` through `q` to `r` turns with a legal polygon's winding, 0 when it runs straight.
constexpr double turn(Vec2 p, Vec2 q, Vec2 r) {
    return cross(q - p, r - p);
}

/// Calls `visit(from, to)` for every edge of a ring, starting with the one from the last point to the first.
template <typename Visitor>
void forEachEdge(std::span<const Vec2> ring, Visitor visit) {
    for (size_t i = 0; i < ring.size(); ++i) visit(ring[(i + ring.size() - 1) % ring.size()], ring[i]);
}

}  // namespace tw::graphics
