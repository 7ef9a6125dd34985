#pragma once

#include "runtime/base/geometry.h"
#include "runtime/base/handle.h"
#include "runtime/base/units.h"

namespace tw::inline runtime {

class DisplayObject;

/// One finger while it is down. The runtime never issues an id twice.
enum class TouchId {
    None = 0,  ///< of events that code makes up
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    TouchId id = TouchId::None;
    Vec2 position;                 ///< content units
    Vec2 start;                    ///< where the finger came down
    Milliseconds time{0};          ///< on the game clock
    Handle<DisplayObject> target;  ///< whose listener this is; null for whole-screen listeners

    /// Whether this is the finger's last event.
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A finger that lifted close to where it came down. Taps are offered apart from touches, whoever took those.
struct TapEvent {
    Vec2 position;
    int numTaps = 1;  ///< 2 for the second of two quick taps, and so on
    Handle<DisplayObject> target;
};

}  // namespace tw::inline runtime
