/*
 * Puts blocks on the grid by finding the cell of a shifted point in Grids, either one at a time or
 * by moving a whole level by one block's offset.
 */
#include "driving/level/build_rules.h"

#include "driving/level/grids.h"

namespace tw::driving {

namespace {

constexpr double cellSide = 50;
constexpr Bounds everywhere{-1e6 * cellSide, -1e6 * cellSide, 2e6 * cellSide, 2e6 * cellSide};

}  // namespace

Vec2 snapped(Vec2 position) {
    // Turns nearest corner into containing cell: (60, 60) becomes (85, 35), whose cell has its
    // centre at (75, 25), which gives (50, 50).
    constexpr Vec2 cornerToCenter{cellSide / 2, -cellSide / 2};
    const auto cell = Grids(everywhere, {cellSide, cellSide}).gridInPos(position + cornerToCenter);
    return cell ? cell->center - cornerToCenter : position;
}

void snapDropped(const LevelItem& item) {
    if (!isProp(item.name())) item.object().setPosition(snapped(item.object().position()));
}

void alignToGrid(std::span<LevelItem* const> items) {
    const auto setsTheGrid = [](std::string_view name) { return !isProp(name) && !name.starts_with("kuai-4"); };
    const auto first = std::ranges::find_if(items, setsTheGrid, &LevelItem::name);
    if (first == items.end()) return;

    const Vec2 position = (*first)->object().position();
    // One offset for all items keeps their distances.
    const Vec2 offset = snapped(position) - position;
    for (const LevelItem* item : items) item->object().translate(offset);
}

}  // namespace tw::driving
