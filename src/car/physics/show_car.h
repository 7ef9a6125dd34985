#pragma once

#include "car/physics/car.h"

namespace tw::car {

struct ShowCarOptions {
    CarFolder folder;
    double scale = 1;  ///< of the car as its document has it
    Vec2 position;     ///< in its parent; also where `repaired` brings it back to
    CollisionFilter filter = CarFilters{}.body;
};

/// Starts a car that is only there to be looked at: nothing but its wheels touches the ground, it ignores taps, and its
/// equipment never rests. Fails, and leaves nothing behind, for one that cannot be made.
Result<Handle<Car>> addShowCar(GameContext& ctx, Group& parent, const ShowCarOptions& options);

}  // namespace tw::car
