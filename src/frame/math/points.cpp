#include "frame/math/points.h"

#include <numeric>

#include "frame/math/util.h"
#include "runtime/base/error.h"
#include "runtime/base/units.h"

namespace tw::inline frame {

double angleOf(Vec2 a, Vec2 b) {
    return toDegrees(std::atan2(b.y - a.y, b.x - a.x));
}

std::optional<double> getAngle(Vec2 a, Vec2 b) {
    if (a == b) return std::nullopt;
    return angleOf(b, a);
}

double angleAt(Vec2 center, Vec2 first, Vec2 second) {
    return util::angleAtVectors(center, first, center, second);
}

bool isPointInAngle(Vec2 center, Vec2 first, Vec2 second, Vec2 point) {
    const double viaPoint = angleAt(center, first, point) + angleAt(center, second, point);
    return roundHalfUp(angleAt(center, first, second)) >= roundHalfUp(viaPoint);
}

double judgePointSide(Vec2 p, Vec2 p1, Vec2 p2) {
    return std::floor(cross(p - p1, p2 - p1));
}

Vec2 rotateAboutPoint(Vec2 point, Vec2 center, double degrees, bool round) {
    return myRotateAboutPoint(point - center, center, degrees, round);
}

Vec2 myRotateAboutPoint(Vec2 offset, Vec2 center, double degrees, bool round) {
    const Vec2 turned = offset.rotated(degrees) + center;
    return round ? Vec2{roundHalfUp(turned.x), roundHalfUp(turned.y)} : turned;
}

std::array<Vec2, 4> applyRectangleShape(Vec2 center, Size size, double degrees, Vec2 offset) {
    const Bounds box = Bounds::around(-offset, size);
    const auto corner = [&](double x, double y) { return myRotateAboutPoint({x, y}, center, degrees); };
    return {corner(box.xMin, box.yMin), corner(box.xMax, box.yMin), corner(box.xMax, box.yMax),
            corner(box.xMin, box.yMax)};
}

Vec2 midPoint(std::span<const Vec2> points) {
    require(!points.empty(), "no points have no middle");
    return std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<double>(points.size());
}

bool isPointInPolygon(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[before];
        if ((a.y < point.y) == (b.y < point.y)) continue;
        if (a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) inside = !inside;
    }
    return inside;
}

}  // namespace tw::inline frame
