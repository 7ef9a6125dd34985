#pragma once

#include "frame/app.h"

namespace tw::attic {

/// The fading trail behind a finger: a fixed set of marks, used round and round.
class GestureTail : public Group {
public:
    GestureTail(Parent parent, App& app);

    /// Starts a trail there, and colours the marks anew.
    void begin(Vec2 touch);
    /// Goes on along a curve that rounds the finger's corners.
    void drawBezierTail(Vec2 touch);
    /// Goes on in a straight line.
    void drawTail(Vec2 touch);

private:
    void placeMark(Vec2 position);

    Engine& engine_;
    size_t jetIdx_ = 0;  ///< the next mark
    Vec2 prevPos_;       ///< where the trail ends
    Vec2 currPos_;       ///< the touch that it last followed
};

}  // namespace tw::attic
