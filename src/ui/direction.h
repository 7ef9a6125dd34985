#pragma once

#include "runtime/base/geometry.h"
#include "runtime/time/tweens.h"

namespace tw::ui {

/// The axis along which a list scrolls or pages follow each other.
enum class Direction { Horizontal, Vertical };

constexpr double along(Direction direction, Vec2 point) {
    return direction == Direction::Horizontal ? point.x : point.y;
}

constexpr double along(Direction direction, Size size) {
    return along(direction, Vec2{size.width, size.height});
}

constexpr double leadingEdge(Direction direction, const Bounds& box) {
    return along(direction, Vec2{box.xMin, box.yMin});
}

constexpr double trailingEdge(Direction direction, const Bounds& box) {
    return along(direction, Vec2{box.xMax, box.yMax});
}

/// A move of that length along the axis.
constexpr Vec2 stride(Direction direction, double length) {
    return direction == Direction::Horizontal ? Vec2{length, 0} : Vec2{0, length};
}

/// The goal of a tween along the axis.
inline std::optional<double>& coordinate(TweenOptions& tween, Direction direction) {
    return direction == Direction::Horizontal ? tween.x : tween.y;
}

}  // namespace tw::ui
