/*
 * Names a stroke from its points alone. A stroke that bulges far enough from the line between its
 * ends is a roll; otherwise only its first and last points count. Screen y grows downwards, so a
 * negative y is up.
 */
#include "attic/gestures/stroke.h"

#include <array>

#include "frame/math/points.h"

namespace tw::attic {
namespace {

using enum GestureTag;

constexpr double rollAngle = 40;
constexpr double angleDeviate = 15;  ///< degrees off an axis at which a stroke becomes diagonal
constexpr double jitterRadius = 5;   ///< round the start, where directions mean nothing

GestureTag directionOf(Vec2 first, Vec2 last) {
    const Vec2 way = last - first;
    if (way == Vec2{}) return Stay;
    const GestureTag horizontal = way.x < 0 ? Left : Right;
    const GestureTag vertical = way.y < 0 ? Up : Down;
    // A stroke along an axis is settled here, because one of the corner points below would
    // coincide with `first` and leave no angle to measure.
    if (way.x == 0) return vertical;
    if (way.y == 0) return horizontal;

    const double offHorizontal = angleAt(first, last, {last.x, first.y});
    const double offVertical = angleAt(first, last, {first.x, last.y});
    // From (0, 0) to (100, 20) is about 11 degrees off, so Right; to (100, 30) is about 17, so
    // RightDown.
    if (offHorizontal < angleDeviate) return horizontal;
    if (offVertical < angleDeviate) return vertical;
    if (offHorizontal == angleDeviate || offVertical == angleDeviate) return Stay;
    if (horizontal == Left) return vertical == Up ? LeftUp : LeftDown;
    return vertical == Up ? RightUp : RightDown;
}

}  // namespace

std::string_view wordOf(GestureTag tag) {
    // Must keep the order of `GestureTag`, whose value is the index.
    constexpr std::array words{"left",    "right",     "up", "down", "leftUp", "leftDown",
                               "rightUp", "rightDown", "CW", "CCW",  "stay"};
    return words.at(static_cast<size_t>(tag));
}

Radiation checkRadiate(std::span<const Vec2> points) {
    double angle = 0;
    int counterClockwiseLead = 0;
    // Written as `i + 1 < size` so that an empty span cannot wrap round. Two points skip the loop
    // and leave the angle at 0.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 first = points.front();
        if (distance(first, points[i]) <= jitterRadius || distance(first, points[i + 1]) <= jitterRadius) continue;
        angle = std::max(angle, angleAt(first, points[i], points.back()));
        // Each pair of points votes on the turn. A side of zero votes counter-clockwise, but an
        // even vote is reported as clockwise.
        counterClockwiseLead += judgePointSide(first, points[i], points[i + 1]) < 0 ? -1 : 1;
    }
    return {angle, counterClockwiseLead > 0};
}

std::optional<GestureTag> checkGesture(std::span<const Vec2> points) {
    if (points.size() < 2) return std::nullopt;
    const Radiation radiation = checkRadiate(points);
    if (radiation.angle > rollAngle) return radiation.isCounterClockwise ? CcwRolling : CwRolling;
    return directionOf(points.front(), points.back());
}

}  // namespace tw::attic
