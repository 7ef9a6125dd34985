/*
 * Adds one dab to a group as a shader disc.
 */
#include "graphics/brushes/dab.h"

#include "graphics/effects/shader.h"

namespace tw::graphics {

Rect& addDab(App& app, Group& parent, const Dab& dab) {
    Rect& disc = app.service<Shader>().newCircle(parent, dab.position, dab.radius, dab.softness);
    // Opaque white, so a half-clear brush colour cannot weaken the eraser.
    disc.setFillColor(dab.mode == BrushMode::Erase ? Color::white() : dab.color);
    disc.setBlendMode(blendModeOf(dab.mode));
    return disc;
}

}  // namespace tw::graphics
