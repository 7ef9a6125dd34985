/*
 * Turns a figure's points into pixels once, then builds tinted, textured triangles from them for
 * the GPU's batch. Placing comes first, as the other steps read the figure, placement and points
 * that it stores. Whether a rim is needed is a separate question, and emitting goes by its own
 * argument. With a rim, the border's normals push a second, transparent ring of vertices outwards
 * from the first.
 */
#include "runtime/render/tessellator.h"

#include <cmath>

namespace tw::inline runtime {
namespace {

// In pixels. Anything thinner shows it when its two sides are rounded differently.
constexpr double thinStroke = 8;
constexpr double thinPicture = 2;
constexpr double levelTolerance = 0.01;

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color colorAt(const Gradient& gradient, Vec2 uv) {
    using enum Gradient::Direction;
    const auto direction = gradient.direction;
    // Runs from 0 at `from` to 1 at `to`: with Up, a uv.y of 0.25 gives 0.75.
    const double t = direction == Down ? uv.y : direction == Up ? 1 - uv.y : direction == Right ? uv.x : 1 - uv.x;
    const auto mix = [&](double Color::* channel) {
        return std::lerp(gradient.from.*channel, gradient.to.*channel, t);
    };
    return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
}

}  // namespace

Pixel toPixel(Color color) {
    // A NaN fails the comparison and becomes 0.
    const auto inRange = [](double value) { return value > 0 ? std::min(value, 1.0) : 0; };
    const auto level = [&](double value) {
        // Both factors are clamped before they are multiplied, so no channel exceeds alpha: red 1
        // at alpha 0.5 gives 127.5, stored as 128.
        return static_cast<uint8_t>(std::lround(inRange(value) * inRange(color.a) * 255));
    };
    return {level(color.r), level(color.g), level(color.b), level(1)};
}

void Tessellator::place(const Figure& figure, const Placement& placement) {
    figure_ = &figure;
    placement_ = placement;
    points_.clear();
    for (const Vec2 point : figure.points()) points_.push_back(placement.toPixels.apply(point));
}

// Level edges stay hard, so that tiles meet without a seam.
bool Tessellator::needsRim(bool isPicture) const {
    if (figure_->thickness() * placement_.zoom() < (isPicture ? thinPicture : thinStroke)) return true;
    return std::ranges::any_of(figure_->border(), [&](Figure::Edge edge) {
        const Vec2 along = points_[edge.to] - points_[edge.from];
        // An edge of (10, 0.005) passes as level, while (10, 3) calls for a rim.
        return std::min(std::abs(along.x), std::abs(along.y)) > levelTolerance;
    });
}

void Tessellator::findCorners() {
    const Transform& toPixels = placement_.toPixels;
    // A mirroring transform has a negative determinant and reverses the border's winding, so the
    // sign flips to keep normals pointing outwards.
    const double handedness = toPixels.a * toPixels.d > toPixels.b * toPixels.c ? 1 : -1;
    corners_.assign(points_.size(), {});
    for (const Figure::Edge edge : figure_->border()) {
        const Vec2 along = points_[edge.to] - points_[edge.from];
        // Coinciding points have no direction, and their zero length would be divided by below.
        if (along == Vec2{}) continue;
        const Vec2 outwards = Vec2{along.y, -along.x} * (handedness / along.length());
        corners_[edge.from].outgoing = outwards;
        corners_[edge.to].incoming = outwards;
    }
}

void Tessellator::emit(const Paint& paint, const Transform& pixelsToTarget, bool withRim) {
    // The rim of a plain shape straddles its edge. That of a picture lies outside, or gaps would open between bricks.
    const double solidity = withRim ? std::min(figure_->thickness() * placement_.zoom(), 1.0) : 1;
    // Either way the rim is one pixel wide: solidity 1 spans 0.5 inside to 0.5 outside, solidity
    // 0.25 spans 0.125 to 0.875.
    const double inset = withRim && !paint.texture && figure_->sharesCorners() ? solidity / 2 : 0;
    // A figure 0.25 pixels thick keeps a quarter of its alpha, so it fades as it thins.
    const Color color = paint.color.withAlpha(paint.color.a * placement_.alpha * solidity);
    const Pixel tint = toPixel(color);
    if (withRim) findCorners();

    const auto addVertex = [&](size_t index, double outwards, Pixel vertexTint) {
        const Vec2 shift = withRim ? mitre(corners_[index].incoming, corners_[index].outgoing) * outwards : Vec2{};
        const Vec2 position = pixelsToTarget.apply(points_[index] + shift);
        const Vec2 uv = figure_->uvs()[index];
        gpu_.addVertex({static_cast<float>(position.x), static_cast<float>(position.y),
                        static_cast<float>(paint.region.xMin + uv.x * paint.region.width()),
                        static_cast<float>(paint.region.yMin + uv.y * paint.region.height()), vertexTint});
    };

    // The batch may already hold vertices, while the figure's indices count from 0.
    const uint32_t inner = gpu_.vertexCount();
    for (size_t i = 0; i < points_.size(); ++i) {
        addVertex(i, -inset,
                  paint.gradient ? toPixel(times(color, colorAt(*paint.gradient, figure_->uvs()[i]))) : tint);
    }
    for (const uint32_t corner : figure_->triangles()) gpu_.addCorner(inner + corner);
    if (!withRim) return;

    const uint32_t outer = gpu_.vertexCount();
    // Every point is repeated, on the border or not, so that `outer + i` pairs with `inner + i`.
    for (size_t i = 0; i < points_.size(); ++i) addVertex(i, 1 - inset, {});
    for (const auto [from, to] : figure_->border()) {
        for (const uint32_t corner : {inner + from, outer + from, outer + to, inner + from, outer + to, inner + to}) {
            gpu_.addCorner(corner);
        }
    }
}

}  // namespace tw::inline runtime
