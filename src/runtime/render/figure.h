#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::inline runtime {

/// The triangles that a shape's fill or stroke is made of.
class Figure {
public:
    /// Two vertices, with the figure on the right hand of whoever walks from the first to the second.
    struct Edge {
        uint32_t from = 0;
        uint32_t to = 0;
    };

    /// Without `uvs`, the texture is stretched over the box around the points. `triangles` count from 0.
    Figure(std::vector<Vec2> points, std::vector<uint32_t> triangles, std::vector<Vec2> uvs = {});

    static Figure box(const Bounds& box);
    /// The inside of a ring that does not cross itself.
    static Figure inside(std::vector<Vec2> ring);
    /// A band along a path, with mitred corners and square-cut ends.
    static Figure band(std::span<const Vec2> path, double width, bool isClosed);

    const std::vector<Vec2>& points() const { return points_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }
    /// How wide it is across, to tell when it is thinner than a pixel.
    double thickness() const { return thickness_; }
    /// Texture coordinates for each unit of length.
    double uvDensity() const { return uvDensity_; }
    /// Whether triangles that meet are sure to use the same vertices, so that its border can move without tearing it.
    bool sharesCorners() const { return sharesCorners_; }
    /// Whether it fills its bounds and nothing else, as one from `box` does.
    bool isBox() const { return isBox_; }
    /// The edges that belong to one triangle only.
    const std::vector<Edge>& border() const;

private:
    std::vector<Vec2> points_;
    std::vector<uint32_t> triangles_;
    std::vector<Vec2> uvs_;
    Bounds bounds_;
    double thickness_;
    double uvDensity_ = 0;
    bool sharesCorners_ = false;
    bool isBox_ = false;
    mutable std::optional<std::vector<Edge>> border_;
};

/// The origin alone when there are no points.
Bounds boundsOf(std::span<const Vec2> points);
/// Clockwise from the top left. Corners of a radius above 0 are rounded.
std::vector<Vec2> ringAround(const Bounds& box, double cornerRadius = 0);
/// Where a corner goes when both its sides move one unit along their normals; a sharp one is kept from shooting off.
Vec2 mitre(Vec2 normal, Vec2 otherNormal);

}  // namespace tw::inline runtime
