#pragma once

#include "graphics/polygons/poly.h"

// Marks on top of the stage, for seeing where an outline really lies.

namespace tw::graphics {

inline constexpr Color debugRed{1, 0, 0, 0.2};

/// A dot on every vertex. The polygon lies in `coordinate`, or on the stage.
void debugDrawVertices(App& app, const Polygon& polygon, const DisplayObject* coordinate = nullptr,
                       Color color = debugRed);
/// The filled outline, for five seconds.
void debugDrawMesh(App& app, const Poly& poly);
/// Dots one after the other, which shows the winding: of the vertices as given, and as the polygon keeps them.
void debugDraw(App& app, const Poly& poly, Color color = debugRed);
void debugDraw2(App& app, const Poly& poly, Color color = debugRed);

}  // namespace tw::graphics
