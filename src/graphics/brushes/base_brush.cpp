/*
 * Holds the settings of a stamping brush, merges presets into them and puts the result on a mesh.
 * `defaultSize` is the base that `setSizeScale` multiplies, while `size` is the side in use.
 */
#include "graphics/brushes/base_brush.h"

#include "frame/display/colors.h"
#include "graphics/effects/shader.h"

namespace tw::graphics {
namespace {

/// Even a hard disc fades over this many content units, or its edge would be jagged.
constexpr double hardRim = 3;

}  // namespace

BaseBrush::BaseBrush(App& app) : app_(&app) {
    size = defaultSize = app.screen.ppi(30);
}

void BaseBrush::loadPreset(const BrushPreset& preset) {
    name = preset.name.value_or(name);
    // Both sizes change together, so later scaling starts from the preset's size.
    size = defaultSize = preset.size.value_or(size);
    spacing = preset.spacing.value_or(spacing);
    randomDirection = preset.randomDirection.value_or(randomDirection);
    trackDirection = preset.trackDirection.value_or(trackDirection);
    alphaChange = preset.alphaChange.value_or(alphaChange);
    alphaValue = preset.alphaValue.value_or(alphaValue);
    totalAlpha = preset.totalAlpha.value_or(totalAlpha);
    fillPaint = preset.fillPaint.value_or(fillPaint);
    // These two are not optional: a preset that leaves them out resets them to 1 and `Line`.
    minimalSize = preset.minimalSize;
    previewType = preset.previewType;
    hardness = preset.hardness.value_or(hardness);
    roundness = preset.roundness.value_or(roundness);
    angle = preset.angle.value_or(angle);
    mode = preset.mode.value_or(mode);
}

BaseBrush BaseBrush::clone() const {
    BaseBrush copy(*app_);
    exportSetting(copy);
    return copy;
}

void BaseBrush::setColor(std::string_view text) {
    color = hexColor(text);
}

void BaseBrush::setSizeScale(double scale) {
    // `setSize` applies the lower limit: a default of 144 with a least size of 60, scaled by 0.25,
    // gives 60 and not 36.
    setSize(defaultSize * scale);
    app_->log.debug("{}", size);
}

void BaseBrush::apply(Shape& mesh) const {
    if (const auto* images = std::get_if<BrushImages>(&fillPaint)) {
        // An empty list leaves the mesh's fill as it was.
        if (!images->empty()) mesh.setFill(FilePath(app_->engine.random.pick(*images)));
    } else {
        mesh.setEffect(app_->service<Shader>().filters.at("circle"));
        // A hardness of 0.7 gives a softness of 0.3 at any size. At full hardness the rim is a
        // fixed width, so a size of 60 gives 3 / 60 = 0.05.
        mesh.setEffectParameter("softness", hardness < 1 ? 1 - hardness : hardRim / size);
    }
    mesh.setFillColor(color);
    mesh.setBlendMode(blendMode());
}

Rect& BaseBrush::createDisplayObject(Group& parent, Vec2 position) const {
    return addDab(*app_, parent,
                  {.position = position, .radius = size / 2, .softness = hardRim / size, .color = color, .mode = mode});
}

}  // namespace tw::graphics
