#pragma once

#include "runtime/base/geometry.h"

struct b2Vec2;

namespace tw::inline runtime {

/// Between the game's content units and the solver's metres.
struct PhysicsUnits {
    double perMetre = 30;

    float toMetres(double length) const { return static_cast<float>(length / perMetre); }
    b2Vec2 toMetres(Vec2 point) const;
    Vec2 toContent(const b2Vec2& point) const;
};

/// The same numbers in the solver's type.
b2Vec2 unscaled(Vec2 vector);

/// Whether the solver's single-precision arithmetic can take a number without overflowing. False for NaN.
constexpr bool isSolvable(double value) {
    constexpr double limit = 1e10;
    return value > -limit && value < limit;
}

constexpr bool isSolvable(Vec2 vector) {
    return isSolvable(vector.x) && isSolvable(vector.y);
}

/// Damping, friction, density and force limits cannot be negative.
constexpr bool isSolvableAmount(double value) {
    return value >= 0 && isSolvable(value);
}

/// Passes `solvable` on, with a console line when it is false.
bool admit(bool solvable, const char* what);

}  // namespace tw::inline runtime
