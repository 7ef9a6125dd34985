#pragma once

#include <functional>
#include <map>
#include <vector>

#include "runtime/input/input.h"

namespace tw::inline frame {

struct ManagedTouch : TouchEvent {
    bool isFocused = false;  ///< it came because its target holds the finger
};

/// Sees every event of one registered object before the handlers do, and may keep events from them.
class GestureManager : public Tracked {
public:
    explicit GestureManager(DisplayObject& view) : view(view) {}
    virtual ~GestureManager() = default;

    virtual void touch(const ManagedTouch& event) = 0;

    const Handle<DisplayObject> view;
    bool shouldDelayBeganTouches = false;  ///< and moves
    bool shouldDelayEndedTouches = false;  ///< and cancellations
};

/// Lets registered objects capture fingers from each other. Unlike the runtime's own focus, this one leaves hit
/// testing on: an event is passed to the holder by whichever registered object it reaches, or by the whole screen.
/// A holder whose finger ends on something else gets a cancellation, and every focus ends with its finger.
class TouchManager : public Tracked {
public:
    using Handler = std::function<bool(const ManagedTouch&)>;

    explicit TouchManager(Input& input);

    /// `owner` names the handler and bounds its life; it may be the object. Registering it again changes nothing.
    void registerHandler(DisplayObject& object, const Tracked& owner, Handler handler);
    /// The handler gets a last cancellation, at (0, 0), for each finger that the object holds.
    void unregister(DisplayObject& object, const Tracked& owner);

    void registerGestureMgr(GestureManager& gestures);
    void unregisterGestureMgr(GestureManager& gestures);

    void setFocus(DisplayObject& object, TouchId id) { focus_[id] = object; }
    /// Whoever holds it.
    void unsetFocus(TouchId id) { focus_.erase(id); }
    /// Sends no event.
    void clearAllFocus() { focus_.clear(); }

    DisplayObject* getFocusTarget(TouchId id) const;
    /// Unless another object holds the finger.
    bool canFocus(TouchId id, const DisplayObject& object) const;
    std::vector<TouchId> getActiveTouches(const DisplayObject& object) const;
    size_t getActiveTouchesCount(const DisplayObject& object) const { return getActiveTouches(object).size(); }

private:
    class Registration;

    Registration& registrationOf(DisplayObject& object);
    bool dispatch(const TouchEvent& event);
    void releaseFinger(TouchEvent end);

    std::map<TouchId, Handle<DisplayObject>> focus_;
    TouchId lastEnded_ = TouchId::None;  ///< whose end was dispatched last
};

}  // namespace tw::inline frame
