#pragma once

#include <functional>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::lab {

/// A closed outline that can be walked both ways. Points count from 1, point `length()` is point 1 again, and the
/// numbers go on round the ring below 1.
class OutlinePoints {
public:
    /// The corners, each once.
    explicit OutlinePoints(std::vector<Vec2> corners);

    int edgeCount() const { return static_cast<int>(corners_.size()); }
    int length() const { return edgeCount() + 1; }
    Vec2 operator[](int index) const { return corners_[((index - 1) % edgeCount() + edgeCount()) % edgeCount()]; }

private:
    std::vector<Vec2> corners_;
};

/// A point that only ever moves on along an outline, by the share of each movement that points along its edge.
struct OutlineWalk {
    explicit OutlineWalk(OutlinePoints outline) : outlinePoints(std::move(outline)), position(outlinePoints[1]) {}

    OutlinePoints outlinePoints;
    Vec2 position;
    int idx = 2;           ///< the point that it is heading for
    int flag = 1;          ///< 1 forwards, -1 backwards
    int count = 0;         ///< of the edges passed
    bool firstCut = true;  ///< the first movement has yet to choose the direction

    std::function<void()> piecesCut = [] {};
    /// Asked whenever `idx` has moved on. True ends the movement.
    std::function<bool()> checkFinished = [] { return false; };

    void advance(Vec2 from, Vec2 to);
    /// Goes on forwards from that point.
    void restartAt(int index);
    /// Whether only the closing edge is left.
    bool isAtEnd() const { return idx >= outlinePoints.length() || idx <= 2 - outlinePoints.length(); }
    /// The edge passed last, from 1.
    int passedEdge() const { return flag == 1 ? count : outlinePoints.edgeCount() - count + 1; }
};

}  // namespace tw::lab
