#pragma once

#include "runtime/base/random.h"
#include "runtime/particles/particle_type.h"

namespace tw::inline runtime {

/// One particle, in the coordinates of its layer.
struct Particle {
    /// Where and how an emitter sends its particles off.
    struct Nozzle {
        Vec2 position;
        Vec2 heading;  ///< of length 1
        double effectScale = 1;
    };

    Particle(const ParticleType& type, const Nozzle& nozzle, Random& random);

    /// Moves on by one game step.
    void advance(const ParticleType& type);
    bool isSpent(const ParticleType& type) const;
    Size size(const ParticleType& type) const { return type.size * (scale * effectScale); }

    Vec2 position;
    Vec2 velocity;
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
    double effectScale = 1;
    Milliseconds age{0};
    size_t image = 0;  ///< its place in the type's list
};

}  // namespace tw::inline runtime
