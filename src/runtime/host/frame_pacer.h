#pragma once

#include <algorithm>

#include "runtime/base/units.h"

namespace tw::inline runtime {

/// Turns the real time between frames into whole game steps.
class FramePacer {
public:
    /// After a stall the game catches up this many steps and lets the rest go.
    static constexpr int maxCatchUp = 4;

    /// How many steps are due now that `elapsed` has passed since the last call.
    int stepsDue(Milliseconds elapsed) {
        owed_ = std::min(owed_ + elapsed, stepTime * maxCatchUp);
        // A display at the game's own rate jitters around a step. Going a little into debt keeps it at one a frame.
        const int steps = static_cast<int>((owed_ + jitter) / stepTime);
        owed_ -= stepTime * steps;
        return steps;
    }

    Milliseconds untilNextStep() const { return stepTime - owed_; }

private:
    static constexpr Milliseconds jitter{2};

    Milliseconds owed_{0};
};

}  // namespace tw::inline runtime
