/*
 * Builds, applies and inverts the affine maps that place points and boxes.
 */
#include "runtime/base/geometry.h"

#include "runtime/base/units.h"

namespace tw::inline runtime {

Vec2 Vec2::rotated(double degrees) const {
    return Transform::of({}, degrees).apply(*this);
}

Transform Transform::of(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    // At 90 degrees and scale 1, (1, 0) becomes (0, 1), which is clockwise because y runs down.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Transform Transform::between(const Bounds& from, const Bounds& to) {
    const double xScale = from.width() == 0 ? 1 : to.width() / from.width();
    const double yScale = from.height() == 0 ? 1 : to.height() / from.height();
    // Mapping 10..20 onto 0..40 scales by 4 and moves by 0 - 10 * 4 = -40, so 10 lands on 0 and 20
    // on 40.
    return {xScale, 0, 0, yScale, to.xMin - from.xMin * xScale, to.yMin - from.yMin * yScale};
}

Bounds Transform::apply(const Bounds& box) const {
    // Absolute values keep turned or mirrored extents positive: a 2 by 4 box turned 90 degrees
    // reaches 4 by 2.
    const Size reach{std::abs(a) * box.width() + std::abs(c) * box.height(),
                     std::abs(b) * box.width() + std::abs(d) * box.height()};
    return Bounds::around(apply(box.center()), reach);
}

std::optional<Transform> Transform::inverse() const {
    const double area = a * d - b * c;
    // Also rejects infinite, NaN and subnormal determinants, not just 0.
    if (!std::isnormal(area)) return std::nullopt;
    return Transform{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

}  // namespace tw::inline runtime
