/*
 * Ends a run's effects in order: the speed-up timer, then the waters, then the kept objects,
 * skipping those already gone.
 */
#include "driving/actions/run_effects.h"

#include "driving/actions/effects/motion.h"
#include "driving/actions/effects/water.h"

namespace tw::driving {

RunEffects::RunEffects() = default;

RunEffects::~RunEffects() {
    speedUpTimer.cancel();
    for (const auto& water : allWater) {
        if (water) water->comeToRest();
    }
    for (const auto& object : kept_) {
        if (object) object->removeSelf();
    }
}

}  // namespace tw::driving
