/*
 * Builds triangles for a band through the given points, one segment for each step that is long
 * enough. The last cut is kept between calls, so a later piece starts on exactly the edge where
 * the earlier one stopped.
 */
#include "graphics/strokes/ribbon.h"

namespace tw::graphics {
namespace {

constexpr double samePoint = 0.0001;
constexpr Vec2 solid{1, 1};
constexpr Vec2 zero{0, 0};

/// Three quads side by side: a soft edge, the body and the other soft edge.
void addSegment(Mesh::Options& mesh, const std::array<Vec2, 4>& from, const std::array<Vec2, 4>& to) {
    // Earlier segments may already be in the mesh, so indices start from its present size.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const auto& rung : {from, to}) {
        mesh.vertices.insert(mesh.vertices.end(), rung.begin(), rung.end());
        mesh.uvs.insert(mesh.uvs.end(), {zero, solid, solid, zero});
    }
    for (uint32_t corner = first; corner < first + 3; ++corner) {
        // Corners c and c + 1 lie on the first rung, c + 4 and c + 5 opposite them on the second.
        mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + 4, corner + 1, corner + 4, corner + 5});
    }
}

}  // namespace

Mesh::Options Ribbon::extend(std::span<const Vec2> points, double halfWidth) {
    Mesh::Options mesh;
    if (points.empty()) return mesh;
    // The soft edge is never wider than half the body: a half width of 10 reaches 13 by default,
    // one of 2 only 4.
    const double reach = halfWidth + std::min(overDraw, halfWidth);

    Vec2 previous = points.front();
    for (const Vec2 point : points.subspan(1)) {
        const Vec2 step = point - previous;
        // `previous` stays put, so tiny steps add up until they count. Skipping them also keeps
        // the division by the length away from 0.
        if (std::abs(step.x) <= samePoint && std::abs(step.y) <= samePoint) continue;

        const Vec2 normal = Vec2{-step.y, step.x} / step.length();
        const auto rungAt = [&](Vec2 at) {
            return Rung{at + reach * normal, at + halfWidth * normal, at - halfWidth * normal, at - reach * normal};
        };
        const Rung start = end_.value_or(rungAt(previous));
        end_ = rungAt(point);
        addSegment(mesh, start, *end_);
        previous = point;
    }
    return mesh;
}

}  // namespace tw::graphics
