#pragma once

#include <span>

#include "driving/level/level_item.h"

// Road blocks lie on a grid of 50 units, so that one that the child drops meets its neighbours without a step.
namespace tw::driving {

/// The nearest corner of the grid. An exact half goes to the smaller coordinate.
Vec2 snapped(Vec2 position);

/// A road block moves onto the grid, and a prop stays where it is.
void snapDropped(const LevelItem& item);

/// Moves a whole level by what puts its first road block on the grid.
void alignToGrid(std::span<LevelItem* const> items);

}  // namespace tw::driving
