#pragma once

#include "runtime/base/geometry.h"

namespace tw::inline runtime {

/// How a value travels from one key to the next. Linear unless made otherwise.
class KeyCurve {
public:
    KeyCurve() = default;

    /// Holds the value until the next key.
    static KeyCurve step() { return {Shape::Step, {}, {}}; }
    /// A cubic from (0, 0) to (1, 1). The handles' x must lie within 0 to 1; their y may overshoot.
    static KeyCurve bezier(Vec2 first, Vec2 second) { return {Shape::Bezier, first, second}; }

    /// The share of the way covered after this share of the time.
    double progress(double elapsed) const;

private:
    enum class Shape { Linear, Step, Bezier };

    KeyCurve(Shape shape, Vec2 first, Vec2 second) : shape_(shape), first_(first), second_(second) {}

    Vec2 pointAt(double t) const;

    Shape shape_ = Shape::Linear;
    Vec2 first_;
    Vec2 second_;
};

}  // namespace tw::inline runtime
