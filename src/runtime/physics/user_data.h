#pragma once

// From the solver's objects back to ours. For the physics sources only.

#include <box2d/box2d.h>

#include "runtime/physics/body.h"
#include "runtime/physics/joint.h"

namespace tw::inline runtime {

/// Null for the world's own fixed body.
inline Body* ownerOf(b2Body& solid) {
    return reinterpret_cast<Body*>(solid.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

inline Joint* ownerOf(b2Joint& joint) {
    return reinterpret_cast<Joint*>(joint.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

inline DisplayObject& objectOf(b2Fixture& fixture) {
    return ownerOf(*fixture.GetBody())->object();
}

inline int elementOf(b2Fixture& fixture) {
    return static_cast<int>(fixture.GetUserData().pointer);
}

}  // namespace tw::inline runtime
