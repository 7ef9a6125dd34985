/*
 * Places equipment where its part lies and passes only real changes between playing and resting on
 * to the subclass.
 */
#include "car/equipment/equipment.h"

#include "car/views/part_view.h"

namespace tw::car {

Equipment::Equipment(Parent parent, EquipAnimation animation, const PartView& part)
    : Group(parent), animation_(animation) {
    setPosition(part.position());
    setScale({part.xScale(), std::abs(part.yScale())});
}

void Equipment::startPlay() {
    // The flag changes before the hook runs, so `onStart` already sees `isPlaying()` as true.
    if (!std::exchange(playing_, true)) onStart();
}

void Equipment::stopPlay() {
    if (std::exchange(playing_, false)) onStop();
}

}  // namespace tw::car
