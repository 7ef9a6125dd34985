#pragma once

#include "runtime/base/color.h"
#include "runtime/base/geometry.h"
#include "runtime/render/blend_mode.h"

namespace tw::inline runtime {

class Effect;
class Texture;

/// One colour running into another across a shape.
struct Gradient {
    enum class Direction { Down, Up, Right, Left };

    Color from;
    Color to;
    Direction direction = Direction::Down;

    friend constexpr bool operator==(const Gradient&, const Gradient&) = default;
};

/// How one figure is coloured. It borrows what it points to.
struct Paint {
    Color color;
    BlendMode blendMode;
    const Gradient* gradient = nullptr;
    Texture* texture = nullptr;
    Texture* secondTexture = nullptr;
    /// The part of the texture that is shown, in texture coordinates.
    Bounds region{0, 0, 1, 1};
    bool isTiled = false;
    const Effect* effect = nullptr;
};

/// Where and how faintly an object is drawn, all its ancestors taken into account.
struct Placement {
    Transform toPixels;
    double alpha = 1;

    /// Pixels for each of the object's units, averaged over the two axes.
    double zoom() const { return std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c)); }
};

}  // namespace tw::inline runtime
