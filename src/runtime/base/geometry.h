#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace tw::inline runtime {

/// A point or a direction. Y runs down.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
    /// Turned clockwise about the origin.
    Vec2 rotated(double degrees) const;

    constexpr Vec2& operator+=(Vec2 v) { return *this = {x + v.x, y + v.y}; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = {x - v.x, y - v.y}; }
    constexpr Vec2& operator*=(double k) { return *this = {x * k, y * k}; }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return a += b; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return a -= b; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double k) { return v *= k; }
    friend constexpr Vec2 operator*(double k, Vec2 v) { return v *= k; }
    friend constexpr Vec2 operator/(Vec2 v, double k) { return {v.x / k, v.y / k}; }
    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline double distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from + (to - from) * t;
}

/// A point of the cubic curve from `from` to `to` that leaves towards `fromHandle` and arrives from `toHandle`.
constexpr Vec2 cubicBezier(Vec2 from, Vec2 fromHandle, Vec2 toHandle, Vec2 to, double t) {
    const double u = 1 - t;
    return u * u * u * from + 3 * t * u * u * fromHandle + 3 * t * t * u * toHandle + t * t * t * to;
}

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr Size operator*(Size size, double k) { return {size.width * k, size.height * k}; }
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

/// An axis-aligned box, edges included.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds at(Vec2 point) { return {point.x, point.y, point.x, point.y}; }
    static constexpr Bounds around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr bool overlaps(const Bounds& b) const {
        return xMin <= b.xMax && b.xMin <= xMax && yMin <= b.yMax && b.yMin <= yMax;
    }

    constexpr Bounds united(const Bounds& b) const {
        return {std::min(xMin, b.xMin), std::min(yMin, b.yMin), std::max(xMax, b.xMax), std::max(yMax, b.yMax)};
    }
    constexpr Bounds grown(double by) const { return {xMin - by, yMin - by, xMax + by, yMax + by}; }
    constexpr Bounds moved(Vec2 by) const { return {xMin + by.x, yMin + by.y, xMax + by.x, yMax + by.y}; }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});
    /// Stretches one box onto the other. An axis on which `from` is flat is only moved.
    static Transform between(const Bounds& from, const Bounds& to);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the mapped box.
    Bounds apply(const Bounds& box) const;
    /// Absent when the map flattens the plane.
    std::optional<Transform> inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace tw::inline runtime
