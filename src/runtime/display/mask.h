#pragma once

#include <memory>

#include "runtime/render/texture.h"

namespace tw::inline runtime {

/// A picture that an object shows through: wholly where it is white, not at all where it is black or transparent,
/// nor outside its box. Touches outside the box miss the object.
struct Mask {
    std::shared_ptr<Texture> texture;
    // Of its centre, in the object's own coordinates.
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;

    Bounds box() const { return Bounds::around({}, texture->size()); }
    Transform transform() const { return Transform::of(position, rotation, scale); }

    bool covers(Vec2 point) const {
        const auto toMask = transform().inverse();
        return toMask && box().contains(toMask->apply(point));
    }
};

}  // namespace tw::inline runtime
