/*
 * Stores quads as plain values and draws each by mapping one shared unit square onto it.
 */
#include "runtime/display/particle_batch.h"

#include "runtime/render/painter.h"

namespace tw::inline runtime {
namespace {

constexpr Bounds unitSquare{0, 0, 1, 1};

// Read right to left: the anchor goes to the origin, then the square is scaled, turned and moved.
// With size 10 by 20 and anchor 0.5, 0.5, corner 0, 0 lands at -5, -10 from `position` when
// unrotated.
Transform fromUnitSquare(const ParticleBatch::Quad& quad) {
    return Transform::of(quad.position, quad.rotation, {quad.size.width, quad.size.height}) *
           Transform{.tx = -quad.anchor.x, .ty = -quad.anchor.y};
}

}  // namespace

void ParticleBatch::add(const Quad& quad) {
    quads_.push_back(quad);
    changed();
}

void ParticleBatch::clear() {
    if (!quads_.empty()) changed();
    quads_.clear();
}

std::optional<Bounds> ParticleBatch::boundsUnder(const Transform& transform) const {
    // Stays empty for a batch without quads.
    std::optional<Bounds> all;
    for (const Quad& quad : quads_) {
        const Bounds box = (transform * fromUnitSquare(quad)).apply(unitSquare);
        all = all ? all->united(box) : box;
    }
    return all;
}

void ParticleBatch::drawWith(Painter& painter, const Placement& placement) const {
    static const Figure square = Figure::box(unitSquare);
    for (const Quad& quad : quads_) {
        const Placement placed{placement.toPixels * fromUnitSquare(quad), placement.alpha};
        // Each quad is tested alone, so those out of view cost no fill.
        if (!painter.shows(placed.toPixels.apply(unitSquare))) continue;
        painter.fill(square, placed, {.color = quad.color, .blendMode = blendMode_, .texture = texture_.get()});
    }
}

}  // namespace tw::inline runtime
