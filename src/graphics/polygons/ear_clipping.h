#pragma once

#include "graphics/polygons/polygon.h"

namespace tw::graphics {

/// Cuts a ring of positive area into triangles, starting at its first vertex. Throws when no ear is left.
std::vector<Triangle> clipEars(std::span<const Vec2> ring);

}  // namespace tw::graphics
