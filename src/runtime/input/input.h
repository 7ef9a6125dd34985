#pragma once

#include <map>
#include <vector>

#include "runtime/base/listeners.h"
#include "runtime/display/stage.h"
#include "runtime/input/touch.h"
#include "runtime/time/clock.h"

namespace tw::inline runtime {

enum class Key { Back };

/// Turns fingers into touch and tap events and offers them to the objects under them, front to back.
class Input {
public:
    /// The host's own number for a finger, which it may use again once the finger has lifted.
    using Finger = int64_t;

    Input(Stage& stage, const Clock& clock) : stage_(stage), clock_(clock) {}

    /// Whole-screen listeners: they get what no object took.
    Listeners<bool(const TouchEvent&)> touch;
    Listeners<bool(const TapEvent&)> tap;
    /// Sees every touch event after it has been offered, whoever took it.
    Listeners<void(const TouchEvent&)> afterTouch;
    Listeners<bool(Key)> key;

    /// The finger's later events go to this object alone, until the finger lifts or the object is removed.
    void setFocus(DisplayObject& object, TouchId id);
    void clearFocus(TouchId id);
    /// Lets go of every finger that the object holds.
    void clearFocus(const DisplayObject& object);
    void clearAllFocus();
    DisplayObject* focusOf(TouchId id) const;

    size_t fingersDown() const { return touches_.size(); }

    /// The objects that a finger there would be offered to, in order, whether they listen or not.
    std::vector<Handle<DisplayObject>> objectsAt(Vec2 position) const;

    // For the host. Positions are in content units.
    void press(Finger finger, Vec2 position);
    void move(Finger finger, Vec2 position);
    void lift(Finger finger, Vec2 position);
    void cancel(Finger finger);
    void cancelAll();

private:
    struct LiveTouch {
        TouchId id;
        Vec2 start;
        Vec2 position;
        bool strayed = false;  ///< too far to be a tap
        Handle<DisplayObject> focus;
    };

    void send(const LiveTouch& live, TouchPhase phase);
    void sendTap(Vec2 position);

    Stage& stage_;
    const Clock& clock_;
    std::map<Finger, LiveTouch> touches_;
    int lastId_ = 0;
    TapEvent lastTap_{.numTaps = 0};
    Milliseconds lastTapTime_{0};
};

}  // namespace tw::inline runtime
