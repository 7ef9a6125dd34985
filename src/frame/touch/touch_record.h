#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "frame/log/logger.h"
#include "runtime/input/input.h"

namespace tw::inline frame {

using TouchListener = std::function<bool(const TouchEvent&)>;

/// A listener that lets no touch through.
inline bool TOUCH_BLOCKER(const TouchEvent&) {
    return true;
}

/// For every finger that is down, the object on which it began and its last event, as far as the listeners wrapped
/// here have seen them. A finger that no object took counts as resting on the whole screen. Events that code makes
/// up with `TouchId::None` are not recorded.
class TouchRecordMgr : public Tracked {
public:
    /// Picks out objects. It is never asked about the whole screen or a removed object.
    using Check = std::function<bool(const DisplayObject&)>;

    TouchRecordMgr(Input& input, const Logger& log);

    /// Records each event and hands it on. With a check, it does so only while fewer than two fingers rest on objects
    /// that pass it, and otherwise leaves the event to what lies behind.
    TouchListener createFunctionListener(TouchListener listener, Check check = {});
    Connection addFunctionListener(DisplayObject& object, TouchListener listener, Check check = {});
    /// The same for as long as `handler` lives, which replaces what that handler had on the object before.
    Connection addTableListener(DisplayObject& object, const Tracked& handler, TouchListener listener,
                                Check check = {});

    /// Records or forgets the event's target, and the event itself.
    void mark(const TouchEvent& event, bool on);
    void eventTrack(const TouchEvent& event, bool on);

    size_t getAllTouchCount() const { return targets_.size(); }
    /// A null target is the whole screen.
    size_t getTargetTouchCount(const DisplayObject* target) const { return touchesOn(target).size(); }
    size_t getTargetTouchCount(const Check& check) const { return touchesOn(check).size(); }
    std::vector<TouchEvent> getTargetTouchEvents(const DisplayObject* target) const {
        return eventsOf(touchesOn(target));
    }
    std::vector<TouchEvent> getTargetTouchEvents(const Check& check) const { return eventsOf(touchesOn(check)); }

private:
    /// Absent for the whole screen.
    using Target = std::optional<Handle<DisplayObject>>;

    void record(const TouchEvent& event);
    void recordUntaken(const TouchEvent& event);
    std::vector<TouchId> touchesOn(const DisplayObject* target) const;
    std::vector<TouchId> touchesOn(const Check& check) const;
    std::vector<TouchEvent> eventsOf(const std::vector<TouchId>& ids) const;

    const Logger& log_;
    std::map<TouchId, Target> targets_;
    std::map<TouchId, TouchEvent> events_;
};

}  // namespace tw::inline frame
