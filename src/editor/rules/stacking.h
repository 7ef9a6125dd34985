#pragma once

#include "car/views/car_group.h"

// The drawing order of a car: bricks behind wheels and stickers, and low bricks behind high ones, which hide their
// studs.

namespace tw::editor {

/// Brings a part as far to the front of its group as its type may come. The wheels of `car` stay in front of a sticker
/// that touches them.
void bringForward(car::PartView& part, const car::CarGroup& car);

/// Sorts the bricks among the places that bricks hold. Those on one line keep their order.
void sortBricks(car::CarGroup& car);

}  // namespace tw::editor
