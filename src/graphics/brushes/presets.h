#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "graphics/brushes/brush_mode.h"

namespace tw::graphics {

/// How a brush would be shown in a chooser.
enum class PreviewType { Line, Dot };

struct SoftDisc {};
/// The paths of white pictures. Each mesh of stamps takes one of them at random.
using BrushImages = std::vector<std::string>;
using FillPaint = std::variant<SoftDisc, BrushImages>;

/// Settings for a `BaseBrush`, which says what they mean. Where one is absent the brush keeps what it had.
struct BrushPreset {
    std::optional<std::string> name;
    std::optional<double> size;
    std::optional<double> spacing;
    std::optional<bool> randomDirection;
    std::optional<bool> trackDirection;
    std::optional<bool> alphaChange;
    std::optional<double> alphaValue;
    std::optional<double> totalAlpha;
    std::optional<FillPaint> fillPaint;
    double minimalSize = 1;
    PreviewType previewType = PreviewType::Line;
    std::optional<double> hardness = 1;
    std::optional<double> roundness = 1;
    std::optional<double> angle = 0;
    std::optional<BrushMode> mode;
};

/// The game's brushes, as in `brush.loadPreset(brushPresets().at("brushCrayon"))`.
const std::map<std::string, BrushPreset>& brushPresets();

}  // namespace tw::graphics
