/*
 * Moves a position along a closed outline, using from each movement the part that points along the
 * current edge. One movement can pass several corners: at each, `piecesCut` reports the edge, then
 * `checkFinished` may end the movement, and otherwise the rest goes on along the next edge.
 */
#include "lab/cutting/library/outline_walk.h"

#include "runtime/base/error.h"

namespace tw::lab {

OutlinePoints::OutlinePoints(std::vector<Vec2> corners) : corners_(std::move(corners)) {
    require(corners_.size() >= 3, "an outline needs three corners");
}

void OutlineWalk::advance(Vec2 from, Vec2 to) {
    Vec2 movement = to - from;
    if (movement == Vec2{}) return;
    if (std::exchange(firstCut, false) && dot(outlinePoints[idx] - position, movement) < 0) {
        // It turns round, and this movement is spent on finding that it stands on its new goal.
        flag = -1;
        --idx;
    }

    while (movement != Vec2{}) {
        const Vec2 goal = outlinePoints[idx];
        const double rest = distance(position, goal);
        // True after turning round at point 1. Stepping on here counts no edge, and it keeps the
        // division below from having a zero divisor.
        if (rest == 0) {
            idx += flag;
            checkFinished();
            return;
        }
        const double along = dot(goal - position, movement) / rest;
        if (along <= 0) return;
        if (along < rest) {
            position = lerp(position, goal, along / rest);
            return;
        }

        ++count;
        piecesCut();
        idx += flag;
        // Returns before `position` is set, because the check may have restarted the walk
        // elsewhere.
        if (checkFinished()) return;
        position = goal;
        // A movement of 10 along the edge, with 4 left to the corner, goes on with 0.6 of itself.
        movement *= 1 - rest / along;
    }
}

void OutlineWalk::restartAt(int index) {
    position = outlinePoints[index];
    idx = index + 1;
    count = index - 1;
}

}  // namespace tw::lab
