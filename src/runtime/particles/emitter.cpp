/*
 * Steps one emitter's particles and hands them to batches for drawing. On `enterFrame`, `step`
 * ages the particles, drops the spent ones, emits new ones and redraws them, so a newborn is first
 * drawn where it was born. Particles live in the coordinates of the cloud, a group in the layer.
 * `emit` makes the cloud when a particle is due and none is there; if the cloud goes, `dropSpent`
 * forgets the particles with it.
 */
#include "runtime/particles/emitter.h"

#include "runtime/display/particle_batch.h"
#include "runtime/engine.h"

namespace tw::inline runtime {

namespace {

constexpr double highestRate = 1000;
/// Keeps a rounding error from counting as a particle or as a step.
constexpr double tolerance = 1e-9;

/// Smoke must not make the car that it trails from any larger.
class Cloud final : public Group {
public:
    using Group::Group;

    std::optional<Bounds> boundsUnder(const Transform&) const override { return std::nullopt; }
    bool covers(Vec2) const override { return false; }
};

}  // namespace

Emitter::Emitter(Parent parent, Engine& engine, Options options)
    : Group(parent), engine_(engine), options_(std::move(options)) {
    require(!options_.type.images.empty(), "a particle type needs an image");
    for (const std::string& image : options_.type.images) {
        textures_.push_back(engine.graphics.loadTexture({image}).value());
    }
    setRate(options_.rate);
    setRotation(options_.direction);
    engine.enterFrame.add(*this, [this] { step(); });
}

// The cloud sits in the layer and not in the emitter, so it has to be removed by hand.
void Emitter::onRemove() {
    if (cloud_) cloud_->removeSelf();
}

void Emitter::start() {
    emitting_ = true;
    stepsEmitted_ = 0;
    owed_ = 0;
}

void Emitter::setRate(double particlesPerSecond) {
    // NaN fails the comparison and becomes 0, which emits nothing.
    options_.rate = particlesPerSecond > 0 ? std::min(particlesPerSecond, highestRate) : 0;
}

void Emitter::step() {
    for (Particle& particle : particles_) particle.advance(options_.type);
    dropSpent();
    if (emitting_) emit();
    draw();
}

void Emitter::emit() {
    owed_ += options_.rate * Seconds(stepTime).count();
    // With 0.25 due a step, the first step emits and leaves -0.75; three more reach 0, which emits
    // nothing, and the next emits again.
    for (; owed_ > tolerance; --owed_) {
        if (!cloud_) makeCloud();
        particles_.emplace_back(options_.type, nozzle(), engine_.random);
    }
    ++stepsEmitted_;
    // A duration of 100 ms with steps of 20 ms stops after the fifth step; one of 0 still gets a
    // single step.
    if (options_.duration && stepsEmitted_ + tolerance >= *options_.duration / stepTime) stop();
}

void Emitter::makeCloud() {
    Group& layer = options_.layer ? *options_.layer : *parent();
    cloud_ = layer.add<Cloud>();
    batches_.clear();
    for (const auto& texture : textures_) {
        batches_.emplace_back(cloud_->add<ParticleBatch>(texture, options_.type.blendMode));
    }
}

Particle::Nozzle Emitter::nozzle() const {
    const Transform toLayer = cloud_->worldTransform().inverse().value_or(Transform{}) * worldTransform();
    const Vec2 mouth = toLayer.apply(Vec2{});
    // Subtracting the mouth removes the offset, and dividing by the length removes the scale.
    const Vec2 heading = toLayer.apply(Vec2{0, -1}) - mouth;
    return {mouth, heading.length() > 0 ? heading / heading.length() : Vec2{}, options_.effectScale};
}

void Emitter::dropSpent() {
    if (!cloud_) return particles_.clear();
    const ParticleType& type = options_.type;
    const Transform toScreen = cloud_->worldTransform();
    const auto isOffScreen = [&](const Particle& particle) {
        const Size size = particle.size(type);
        const Bounds reach = Bounds::at(particle.position).grown(std::max(size.width, size.height));
        return !toScreen.apply(reach).overlaps(engine_.viewport.visible());
    };
    std::erase_if(particles_, [&](const Particle& particle) {
        return particle.isSpent(type) || (type.killOutsideScreen && isOffScreen(particle));
    });
}

void Emitter::draw() {
    if (!cloud_) return;
    const ParticleType& type = options_.type;
    for (const auto& batch : batches_) batch->clear();
    for (const Particle& particle : particles_) {
        batches_.at(particle.image)
            ->add({particle.position, particle.size(type), particle.rotation,
                   type.color.withAlpha(type.color.a * particle.alpha), type.anchor});
    }
}

}  // namespace tw::inline runtime
