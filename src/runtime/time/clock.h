#pragma once

#include <cstdint>

#include "runtime/base/units.h"

namespace tw::inline runtime {

/// Game time: it stands still between steps, and while the game is suspended.
class Clock {
public:
    /// Absorbs rounding when a duration is a whole number of steps.
    static constexpr Milliseconds tolerance{1e-4};

    int64_t frame() const { return frame_; }
    Milliseconds now() const { return stepTime * static_cast<double>(frame_); }

    void tick() { ++frame_; }

private:
    int64_t frame_ = 0;
};

}  // namespace tw::inline runtime
