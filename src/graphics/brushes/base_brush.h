#pragma once

#include <string>
#include <string_view>

#include "graphics/brushes/dab.h"
#include "graphics/brushes/presets.h"

namespace tw::graphics {

/// What one brush can hand to another.
struct BrushSettings {
    std::string name = "default";
    Color color = Color::black();
    FillPaint fillPaint;
    double hardness = 1;  ///< of the soft disc

    double size = 0;  ///< the side of a stamp
    double defaultSize = 0;
    double minimalSize = 1;
    double spacing = 0.01;  ///< from stamp to stamp, as a share of `size`

    bool randomDirection = false;
    bool trackDirection = false;  ///< stamps turn with the stroke; wins over `randomDirection`

    bool alphaChange = false;  ///< whether `alphaValue` counts
    double alphaValue = 1;     ///< of each stamp
    double totalAlpha = 1;     ///< of a stroke as a whole, on a canvas with a stroke buffer

    BrushMode mode = BrushMode::Draw;

    // Painting reads none of these.
    PreviewType previewType = PreviewType::Line;
    double roundness = 1;
    double angle = 0;
    bool smoothing = true;
};

/// Says how the square stamps of a stroke look, and how far apart they lie.
class BaseBrush : public BrushSettings {
public:
    explicit BaseBrush(App& app);

    /// The picture of a ribbon: clear at its top left corner and solid at the bottom right.
    std::string defaultFill = image("/brushes/color.png");

    void loadPreset(const BrushPreset& preset);
    void exportSetting(BrushSettings& other) const { other = *this; }
    BaseBrush clone() const;

    /// From "rrggbbaa".
    void setColor(std::string_view text);
    void setSize(double side) { size = std::max(minimalSize, side); }
    void setSizeScale(double scale);
    double getSize() const { return size * (isEraserMode() ? eraserGrowth : 1); }
    double getDistance() const { return size * spacing; }

    void setMode(BrushMode newMode) { mode = newMode; }
    bool isEraserMode() const { return mode == BrushMode::Erase; }
    BlendMode blendMode() const { return blendModeOf(mode); }

    /// Gives a mesh of stamps its fill, colour and blend mode.
    void apply(Shape& mesh) const;
    /// One soft disc, whatever the brush's fill.
    Rect& createDisplayObject(Group& parent, Vec2 position) const;

private:
    App* app_;
};

}  // namespace tw::graphics
