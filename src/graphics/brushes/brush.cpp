/*
 * Sets up a round brush measured by its radius and draws its dabs through `addDab`.
 */
#include "graphics/brushes/brush.h"

#include "frame/display/colors.h"

namespace tw::graphics {

// `defaultSize` is declared before `size`, so it is ready to stand in for a missing one.
Brush::Brush(App& app, std::optional<double> size, Color color)
    : color(color), defaultSize(app.screen.ppi(30)), size(size.value_or(defaultSize)), app_(&app) {}

void Brush::setColor(std::string_view text) {
    color = hexColor(text);
}

void Brush::setMode(std::string_view word) {
    require(word == "draw" || word == "erase", "Invalid brush mode {}", word);
    mode = word == "erase" ? BrushMode::Erase : BrushMode::Draw;
}

Rect& Brush::createDisplayObject(Group& parent, Vec2 position) const {
    // At radius 30 the softness is 0.05, or 3 units of the 60 across.
    return addDab(
        *app_, parent,
        {.position = position, .radius = getSize() / 2, .softness = 1.5 / size, .color = color, .mode = mode});
}

}  // namespace tw::graphics
