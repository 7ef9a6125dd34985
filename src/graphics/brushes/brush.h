#pragma once

#include <optional>
#include <string_view>

#include "graphics/brushes/dab.h"

namespace tw::graphics {

/// The plain round brush of `Canvas`.
class Brush {
public:
    explicit Brush(App& app, std::optional<double> size = {}, Color color = Color::grey(0, 0.7));

    Color color;
    double defaultSize;
    double size;  ///< the radius
    BrushMode mode = BrushMode::Draw;

    /// From "rrggbbaa".
    void setColor(std::string_view text);
    void setSize(double radius) { size = radius; }
    void setSizeScale(double scale) { size = defaultSize * scale; }
    /// The diameter of a dab.
    double getSize() const { return 2 * size * (isEraserMode() ? eraserGrowth : 1); }

    void setMode(BrushMode newMode) { mode = newMode; }
    /// "draw" or "erase"; any other word throws.
    void setMode(std::string_view word);
    bool isEraserMode() const { return mode == BrushMode::Erase; }

    Rect& createDisplayObject(Group& parent, Vec2 position) const;

private:
    App* app_;
};

}  // namespace tw::graphics
