#pragma once

#include <array>

#include "frame/app.h"
#include "runtime/particles/emitter.h"

namespace tw::driving {

/// All of a storm but its streaks: drifting mist, droplets on the screen, bolts, and the sky lighting up.
/// It is made running and shown.
class RainParticles final : public Group {
public:
    enum class Source { Smoke, Flash, ScreenDrops };

    RainParticles(Parent parent, App& app);

    // Both are harmless when repeated.
    void pause();
    void resume();

    void setDirection(Source source, double direction) { emitter(source).setRotation(direction); }
    void setEmitterPosition(Source source, Vec2 position) { emitter(source).setPosition(position); }

private:
    Emitter& emitter(Source source) const { return *emitters_.at(static_cast<size_t>(source)); }
    void enterFrame();
    void strike();

    App& app_;
    Shape& glare_;
    std::array<Emitter*, 3> emitters_;  ///< in the order of `Source`
};

}  // namespace tw::driving
