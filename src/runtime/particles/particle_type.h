#pragma once

#include <limits>
#include <string>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/base/geometry.h"
#include "runtime/base/units.h"
#include "runtime/render/blend_mode.h"

namespace tw::inline runtime {

/// A wind that blows inside a circle of the particles' layer.
struct EffectField {
    Vec2 center;
    double radius = 0;
    double direction = 0;  ///< degrees clockwise from straight up
    double strength = 0;   ///< units a second, gained each second
};

/// How the particles of an emitter look and move. Lengths are in units of their layer, times the emitter's effect
/// scale; rates are per second. A variation adds a random share of itself to the value before it.
struct ParticleType {
    std::vector<std::string> images;  ///< resource paths; each particle takes one at random
    Size size{128, 128};              ///< at scale 1
    Vec2 anchor{0.5, 0.5};
    Color color;
    BlendMode blendMode;

    Milliseconds lifeTime = 1s;
    bool killOutsideScreen = false;
    double emissionRadius = 0;  ///< born anywhere on this disc about the emitter

    double speed = 0;
    double speedVariation = 0;
    double speedChange = 0;      ///< in proportion to the speed: -3 leaves a twentieth after a second
    double directionSpread = 0;  ///< degrees, half to each side of the emitter's direction
    double weight = 0;           ///< 1 falls like a stone; below 0 it rises
    std::vector<EffectField> fields;

    double rotationVariation = 0;  ///< degrees, half to each side of upright
    double rotationChange = 0;

    double scale = 1;
    double scaleVariation = 0;
    double scaleChange = 0;  ///< a particle that has shrunk to nothing is gone
    double maxScale = std::numeric_limits<double>::infinity();

    double alpha = 1;
    double alphaVariation = 0;
    double maxAlpha = 1;
    double fadeInSpeed = 0;   ///< until the age of `fadeOutDelay`
    double fadeOutSpeed = 0;  ///< from then on; not negative. A particle that has faded is gone
    Milliseconds fadeOutDelay{0};
};

}  // namespace tw::inline runtime
