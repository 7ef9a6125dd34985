/*
 * Each move that counts sets maxSteps from the curve's length and then walks the curve in that
 * many steps. The joint between two curves lies midway between their control points, so the stroke
 * passes through it without a corner.
 */
#include "graphics/strokes/dab_stroke.h"

#include "graphics/strokes/quadratic_curve.h"

namespace tw::graphics {
namespace {

constexpr int stepsOnTheSpot = 10;

int stepsAlong(double length, double brushSize) {
    // A finger that doubles back can end a curve where it began, though the curve still swings
    // towards its control point.
    if (length == 0) return stepsOnTheSpot;
    // A length of 100 with a brush of 50 allows 40 steps by the first limit and 10 by the second,
    // so 11 are returned.
    double steps = std::ceil(dabsPerUnit * length);
    if (brushSize > 0) steps = std::min(steps, std::ceil(length / (dabSpacing * brushSize)));
    return static_cast<int>(steps) + 1;
}

}  // namespace

std::vector<Vec2> DabStroke::moveTo(Vec2 point, double brushSize) {
    if (!lastP || !currP) begin(point);
    const Vec2 control = *currP;
    if (std::abs(point.x - control.x) <= options_.slack && std::abs(point.y - control.y) <= options_.slack) return {};

    const Vec2 endP = lerp(control, point, 0.5);
    maxSteps = stepsAlong(distance(*lastP, endP), brushSize);
    currP = point;
    return quadraticBezier(control, endP);
}

std::vector<Vec2> DabStroke::quadraticBezier(Vec2 controlP, Vec2 endP) {
    const QuadraticCurve curve{lastP.value_or(controlP), controlP, endP};
    std::vector<Vec2> dabs;
    for (int step = options_.first; step <= maxSteps + options_.pastEnd; ++step) {
        dabs.push_back(curve.at(static_cast<double>(step) / maxSteps));
    }
    lastP = endP;
    return dabs;
}

}  // namespace tw::graphics
