#pragma once

#include "runtime/render/blend_mode.h"

namespace tw::graphics {

enum class BrushMode { Draw, Erase };

/// An eraser is this much wider than the brush that it replaces.
inline constexpr double eraserGrowth = 1.3;

constexpr BlendMode blendModeOf(BrushMode mode) {
    return mode == BrushMode::Erase ? BlendMode::erase() : BlendMode::normal();
}

}  // namespace tw::graphics
