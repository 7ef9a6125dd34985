#pragma once

// The keys that sprites, beziers and a level's boundaries have in common.

#include <optional>

#include "runtime/physics/body.h"

namespace tw::zonecraft {

class ZCDictionary;

/// From "Type". Absent when the node is to have no body.
std::optional<BodyType> bodyTypeOf(const ZCDictionary& properties);

/// The material and collision filter as they are written, on a shape whose geometry is still to be set.
BodyShape materialOf(const ZCDictionary& properties);

inline BodyShape shaped(BodyShape material, ShapeGeometry geometry) {
    material.geometry = std::move(geometry);
    return material;
}

}  // namespace tw::zonecraft
