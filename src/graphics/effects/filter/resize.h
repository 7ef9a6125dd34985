#pragma once

#include "graphics/effects/filter/resize_bi_linear.h"

namespace tw::graphics::filter {

/// The bilinear resize by another name. `Shader` does not define it.
inline EffectDefinition resize() {
    EffectDefinition effect = resizeBiLinear();
    effect.name = "resize";
    return effect;
}

}  // namespace tw::graphics::filter
