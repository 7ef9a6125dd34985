/*
 * Flattens a curve by halving it until each piece is nearly straight.
 */
#include "graphics/strokes/quadratic_curve.h"

#include "frame/math/util.h"

namespace tw::graphics {
namespace {

constexpr int mostHalvings = 16;

void appendFlattened(const QuadraticCurve& curve, double tolerance, int halvingsLeft, std::vector<Vec2>& points) {
    const auto [from, control, to] = curve;
    // The negated comparison also stops the halving when the distance is not a number.
    if (halvingsLeft == 0 || !(util::hit(control, from, to).squaredDistance > tolerance * tolerance)) {
        // A piece adds only its end; its start is already in the list, so joints are not doubled.
        return points.push_back(to);
    }
    // Both halves are exact quadratic curves again, with the midpoints of the old control lines as
    // their controls.
    const Vec2 middle = curve.at(0.5);
    appendFlattened({from, lerp(from, control, 0.5), middle}, tolerance, halvingsLeft - 1, points);
    appendFlattened({middle, lerp(control, to, 0.5), to}, tolerance, halvingsLeft - 1, points);
}

}  // namespace

std::vector<Vec2> QuadraticCurve::flatten(double approximationScale) const {
    std::vector points{from};
    appendFlattened(*this, 0.5 / approximationScale, mostHalvings, points);
    return points;
}

}  // namespace tw::graphics
