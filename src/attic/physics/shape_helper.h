#pragma once

#include <span>
#include <vector>

#include "runtime/physics/body_shape.h"

namespace tw::attic {

/// The polygon as triangles, each with the other properties of `settings`. Throws when it cannot be split.
std::vector<BodyShape> triangulate(std::span<const Vec2> points, const BodyShape& settings = {});

struct EllipseOptions {
    double intensity = 0.5;  ///< radians from one corner to the next
    BodyShape physic;
};

std::vector<BodyShape> newEllipse(Vec2 center, Size size, const EllipseOptions& options = {});

}  // namespace tw::attic
