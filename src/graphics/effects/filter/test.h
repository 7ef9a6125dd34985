#pragma once

#include "graphics/effects/filter/shadow.h"

namespace tw::graphics::filter {

/// A place for trying things out. At present it is the offset shadow.
inline EffectDefinition test() {
    EffectDefinition effect = shadow();
    effect.name = "test";
    return effect;
}

}  // namespace tw::graphics::filter
