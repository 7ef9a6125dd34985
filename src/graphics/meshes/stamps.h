#pragma once

#include <span>

#include "graphics/brushes/base_brush.h"
#include "runtime/display/mesh.h"

namespace tw::graphics {

enum class StampTurn { None, AtRandom, AlongPath };

StampTurn stampTurnOf(const BaseBrush& brush);

/// A square around each centre, showing the whole fill. A lone centre has no path to turn along.
Mesh::Options stampSquares(std::span<const Vec2> centers, double side, StampTurn turn, Random& random);

/// A mesh of such squares in the brush's look. It lies at the parent's origin: see `Mesh::centerOffset`.
Mesh& addStamps(Group& parent, Mesh::Options squares, const BaseBrush& brush);

}  // namespace tw::graphics
