/*
 * Converts vectors between content units and metres, narrowing to single precision only after the
 * division, and reports refused values on the console.
 */
#include "runtime/physics/physics_units.h"

#include <box2d/b2_math.h>

#include "runtime/base/console.h"

namespace tw::inline runtime {

b2Vec2 PhysicsUnits::toMetres(Vec2 point) const {
    // At 30 units to the metre, (60, 90) becomes (2, 3).
    return unscaled(point / perMetre);
}

Vec2 PhysicsUnits::toContent(const b2Vec2& point) const {
    return Vec2{point.x, point.y} * perMetre;
}

b2Vec2 unscaled(Vec2 vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

bool admit(bool solvable, const char* what) {
    if (!solvable) printLine("physics: ignored an impossible {}", what);
    return solvable;
}

}  // namespace tw::inline runtime
