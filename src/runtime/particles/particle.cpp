#include "runtime/particles/particle.h"

namespace tw::inline runtime {

namespace {

constexpr double stepSeconds = Seconds(stepTime).count();
/// Units a second squared at weight 1: the earth's pull, with a unit for a centimetre.
constexpr double gravity = 981;
constexpr Vec2 up{0, -1};

double varied(double value, double variation, Random& random) {
    return value + variation * random.unit();
}

double angleWithin(double spread, Random& random) {
    return random.between(-spread / 2, spread / 2);
}

Vec2 pointOnDisc(double radius, Random& random) {
    // The root spreads the points evenly instead of crowding the middle.
    const Vec2 spoke = up * (radius * std::sqrt(random.unit()));
    return spoke.rotated(angleWithin(360, random));
}

Vec2 windAt(Vec2 point, const std::vector<EffectField>& fields) {
    Vec2 wind;
    for (const EffectField& field : fields) {
        if (distance(point, field.center) <= field.radius) wind += up.rotated(field.direction) * field.strength;
    }
    return wind;
}

}  // namespace

Particle::Particle(const ParticleType& type, const Nozzle& nozzle, Random& random) : effectScale(nozzle.effectScale) {
    // One draw a statement, so that a seed gives the same particles with every compiler.
    position = nozzle.position + pointOnDisc(type.emissionRadius * effectScale, random);
    velocity = nozzle.heading.rotated(angleWithin(type.directionSpread, random));
    velocity *= varied(type.speed, type.speedVariation, random) * effectScale;
    rotation = angleWithin(type.rotationVariation, random);
    scale = std::min(varied(type.scale, type.scaleVariation, random), type.maxScale);
    alpha = std::min(varied(type.alpha, type.alphaVariation, random), type.maxAlpha);
    image = random.integer(0, static_cast<int>(type.images.size()) - 1);
}

void Particle::advance(const ParticleType& type) {
    const Vec2 pull{0, type.weight * gravity * effectScale};
    velocity *= std::exp(type.speedChange * stepSeconds);
    velocity += (pull + windAt(position, type.fields)) * stepSeconds;
    position += velocity * stepSeconds;
    rotation += type.rotationChange * stepSeconds;
    scale = std::min(scale + type.scaleChange * stepSeconds, type.maxScale);

    const double fade = age < type.fadeOutDelay ? type.fadeInSpeed : -type.fadeOutSpeed;
    alpha = std::min(alpha + fade * stepSeconds, type.maxAlpha);
    age += stepTime;
}

bool Particle::isSpent(const ParticleType& type) const {
    return age >= type.lifeTime || scale < 0 || alpha < 0;
}

}  // namespace tw::inline runtime
