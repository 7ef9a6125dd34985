#pragma once

#include <functional>
#include <span>

#include "editor/rules/part_counts.h"
#include "editor/workbench.h"

namespace tw::attic {

/// The whole cells of its box that a brick leaves empty under the older rules, numbered row by row from 1.
std::span<const int> blockExcept(std::string_view partName);

/// The editor's older placement rules. Unlike today's they record nothing, judge a move by where the part was before
/// it, send a refused brick all the way back to where it lay, and put wheels behind what touches them. They work on
/// whole cells: the bench's grid must be of those, not of the half cells that today's editor hands out. Bricks snap to
/// its cells, and wheels to their middles and edges.
class Rules {
public:
    /// Takes over the parts on the board. Nothing can be dropped in the box that `toolbarBox` gives.
    Rules(editor::Workbench& bench, std::function<Bounds()> toolbarBox);

    // In the order of a drag.
    /// Gives the part its place in the drawing order.
    void checkOrder(car::PartView& part) const;
    void begin(car::PartView& part, Vec2 finger);
    void move(car::PartView& part, Vec2 finger);
    void ended(car::PartView& part);

    /// Whether the part is a brick that overlaps another brick on the board.
    bool check(const car::PartView& part) const;
    bool checkCarComplete() const { return counts_.isCompleteCar(bench_.buildGroup->parts()); }

private:
    bool isOnBoard(const car::PartView& part) const;
    Vec2 snapped(const car::PartView& part, Vec2 displacement) const;
    /// Answers whether the part has found a place; if not, its vanishing has been heard.
    bool land(car::PartView& part);
    void showScaleSlider(bool show) const;

    editor::Workbench& bench_;
    std::function<Bounds()> toolbarBox_;
    editor::PartCounts counts_;
};

}  // namespace tw::attic
