#pragma once

#include "frame/app.h"
#include "graphics/brushes/brush_mode.h"
#include "runtime/display/shapes.h"

namespace tw::graphics {

/// One touch of a round brush: a soft disc.
struct Dab {
    Vec2 position;
    double radius = 0;
    double softness = 0;  ///< the rim's share of the diameter
    Color color;          ///< an eraser has none: it always works at full strength
    BrushMode mode = BrushMode::Draw;
};

Rect& addDab(App& app, Group& parent, const Dab& dab);

}  // namespace tw::graphics
