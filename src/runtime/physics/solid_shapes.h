#pragma once

#include <memory>
#include <vector>

#include "runtime/physics/body_shape.h"
#include "runtime/physics/physics_units.h"

class b2Shape;

namespace tw::inline runtime {

/// The solver's shapes for one geometry: several for a polygon with many corners, and none for anything so thin or
/// so far out that the solver would abort on it. `picture` is the object's own box and `origin` the point that the
/// geometry is measured from.
std::vector<std::unique_ptr<b2Shape>> solidShapes(const ShapeGeometry& geometry, const Bounds& picture, Vec2 origin,
                                                  PhysicsUnits units);

}  // namespace tw::inline runtime
