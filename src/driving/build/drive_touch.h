#pragma once

#include "driving/driving_context.h"
#include "runtime/input/touch.h"

namespace tw::driving {

/// For as long as it exists, a finger that nothing else takes drives the context's car towards it.
class DriveTouch : public Tracked {
public:
    explicit DriveTouch(DrivingContext& ctx);

private:
    void press(Vec2 position) const;
    void release() const;

    DrivingContext& ctx_;
};

}  // namespace tw::driving
