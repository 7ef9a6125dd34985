#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/display/group.h"
#include "runtime/particles/particle.h"

namespace tw::inline runtime {

class Engine;
class ParticleBatch;
class Texture;

/// A source of particles: `group.add<Emitter>(engine, {...})`, then `start`. It shows nothing itself, and blows
/// towards its own top, so its rotation is its direction. Its particles are left behind in a layer, move on with
/// every step of the engine, count for nobody's bounds, take no touches, and go when the emitter is removed.
class Emitter final : public Group {
public:
    struct Options {
        ParticleType type;
        double rate = 10;        ///< particles a second
        double direction = 0;    ///< the emitter's first rotation
        double effectScale = 1;  ///< multiplies the particles' speed, weight and size; the emitter's scale does not
        /// How long one `start` emits. Absent: until `stop`.
        std::optional<Milliseconds> duration;
        /// Where the particles are drawn, in front of what it holds at the first one. Null: the emitter's parent then.
        Handle<Group> layer;
    };

    /// Throws when the type has no image, or one that cannot be loaded.
    Emitter(Parent parent, Engine& engine, Options options);

    /// Begins afresh, with a particle in the next step; so it also fires an emitter that has a duration once more.
    void start();
    /// The particles under way live on.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }

    double rate() const { return options_.rate; }
    void setRate(double particlesPerSecond);
    /// May be changed at any time, but for its images and blend mode. Start values apply to new particles.
    ParticleType& type() { return options_.type; }

    /// Oldest first.
    std::span<const Particle> particles() const { return particles_; }

private:
    void onRemove() override;

    void step();
    void emit();
    void makeCloud();
    Particle::Nozzle nozzle() const;
    void dropSpent();
    void draw();

    Engine& engine_;
    Options options_;
    std::vector<std::shared_ptr<Texture>> textures_;
    Handle<Group> cloud_;                         ///< in the layer; holds the batches
    std::vector<Handle<ParticleBatch>> batches_;  ///< one for each image
    std::vector<Particle> particles_;
    bool emitting_ = false;
    int stepsEmitted_ = 0;
    double owed_ = 0;  ///< particles that are due, or below 0 the share of one that is still to wait for
};

}  // namespace tw::inline runtime
