#pragma once

#include <array>
#include <optional>
#include <span>

#include "runtime/base/geometry.h"

// Angles are in degrees, clockwise on the screen.
namespace tw::inline frame {

inline double lengthOf(Vec2 a, Vec2 b) {
    return distance(a, b);
}

/// The direction from `a` to `b`, in (-180, 180].
double angleOf(Vec2 a, Vec2 b);
/// The direction from `b` to `a`; absent when they coincide.
std::optional<double> getAngle(Vec2 a, Vec2 b);
/// Between the rays from `center` to the other two, in 0 ... 180; 0 when a ray has no length.
double angleAt(Vec2 center, Vec2 first, Vec2 second);
/// To the nearest degree.
bool isPointInAngle(Vec2 center, Vec2 first, Vec2 second, Vec2 point);
/// Its sign tells on which side of the line from `p1` to `p2` the point lies. Rounded down.
double judgePointSide(Vec2 p, Vec2 p1, Vec2 p2);

inline Vec2 rotateTo(Vec2 point, double degrees) {
    return point.rotated(degrees);
}

Vec2 rotateAboutPoint(Vec2 point, Vec2 center, double degrees, bool round = false);
/// The same for a point given as its offset from the centre.
Vec2 myRotateAboutPoint(Vec2 offset, Vec2 center, double degrees, bool round = false);

/// The corners of a turned rectangle, clockwise from the top left, each less `offset` before the turn.
std::array<Vec2, 4> applyRectangleShape(Vec2 center, Size size, double degrees, Vec2 offset = {});

/// The mean of at least one point.
Vec2 midPoint(std::span<const Vec2> points);

/// By the even-odd rule.
bool isPointInPolygon(std::span<const Vec2> polygon, Vec2 point);

}  // namespace tw::inline frame
