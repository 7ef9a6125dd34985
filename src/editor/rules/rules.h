#pragma once

#include "editor/rules/drag_state.h"
#include "editor/rules/part_counts.h"
#include "editor/workbench.h"

namespace tw::editor {

/// Carries a part through its drag and its drop, by the rules of placement.h. Every part that leaves the free build's
/// car leaves through here.
class Rules {
public:
    /// Takes over the parts that are on the board.
    explicit Rules(Workbench& bench);

    void begin(car::PartView& part, Vec2 finger);
    /// The part follows the finger: from cell to cell on the board, and freely and faintly off it.
    void move(car::PartView& part, Vec2 finger);
    /// The free build's drop: the part joins the car or vanishes, and the record learns which.
    void ended(car::PartView& part, Vec2 finger);

    /// Stops a part that was let go, and snaps a brick to the cell that it is on.
    void settle(car::PartView& part);
    /// Whether the part would be on the board after that move.
    bool endCheck(const car::PartView& part, Vec2 displacement = {}) const;
    /// Whether the part is a brick that overlaps another brick of the car.
    bool check(car::PartView& part) const { return overlapsAfter(part, {}); }
    /// Gives a part that was dropped its place in the drawing order.
    void checkOrder(car::PartView& part) const;
    /// Takes a part out of the counts, the record and the car.
    void remove(car::PartView& part);
    /// Whether the car could drive: it has a brick, and two wheels or a wheel component.
    bool checkCarComplete() const { return counts_.isCompleteCar(bench_.buildGroup->parts()); }

private:
    Vec2 displacementOf(car::PartView& part, Vec2 finger) const;
    Vec2 snapped(const car::PartView& part, Vec2 displacement) const;
    void shift(car::PartView& part, Vec2 by);
    /// Answers whether the cell that the move takes the brick to is free.
    bool enterCell(car::PartView& brick, Vec2 by, car::GridId cell) const;
    bool overlapsAfter(car::PartView& part, Vec2 by) const;

    /// Answers whether the part has found a place; if not, its vanishing has been heard.
    bool land(car::PartView& part);
    void place(car::PartView& part);
    void recordOrder(car::PartView& dropped);
    void showScaleSlider(bool show) const;

    Workbench& bench_;
    PartCounts counts_;
};

}  // namespace tw::editor
