#pragma once

#include <string>

#include <fmt/core.h>

#include "runtime/base/geometry.h"

namespace tw::inline frame {

/// A `Vec2` for steering, where a division by zero must not spoil anything.
struct Vector : Vec2 {
    constexpr Vector(double x = 0, double y = 0) : Vec2{x, y} {}
    constexpr Vector(Vec2 v) : Vec2(v) {}

    std::string toString() const { return fmt::format("({:.14g}, {:.14g})", x, y); }

    double distance(Vec2 other) const { return runtime::distance(*this, other); }
    /// A vector is not its own neighbour.
    bool isNearby(double threshold, const Vector& other) const { return this != &other && distance(other) < threshold; }
    double dot(Vec2 other) const { return runtime::dot(*this, other); }
    double r() const { return length(); }
    Vector norm() const { return *this / r(); }
    /// The slope's angle in radians, so the same for opposite vectors.
    double ang() const { return std::atan(y / x); }

    /// Dividing by zero changes nothing.
    friend constexpr Vector operator/(const Vector& v, double k) { return k == 0 ? v : Vector(v.x / k, v.y / k); }
};

}  // namespace tw::inline frame
