/*
 * Tracks fingers in two maps with the same key, one for where each finger began and one for its
 * last event. Wrapped listeners write to both before they run the listener inside. Two listeners
 * on the input itself complete the picture: one notes the touches that get through to it, the
 * other clears a finger from both maps at its end. Queries first collect finger ids by target and
 * then look up their events.
 */
#include "frame/touch/touch_record.h"

#include "frame/display/object_note.h"

namespace tw::inline frame {
namespace {

struct TableListeners {
    // Keyed by the handler's address, which is compared but never followed.
    std::map<const Tracked*, Connection> byHandler;
};

}  // namespace

TouchRecordMgr::TouchRecordMgr(Input& input, const Logger& log) : log_(log) {
    input.touch.add(*this, [this](const TouchEvent& event) {
        // Answering false means that recording never takes the touch.
        recordUntaken(event);
        return false;
    });
    // An end may be taken by a listener that does not record.
    input.afterTouch.add(*this, [this](const TouchEvent& event) {
        if (event.isOver()) record(event);
    });
}

TouchListener TouchRecordMgr::createFunctionListener(TouchListener listener, Check check) {
    return [this, listener = std::move(listener), check = std::move(check)](const TouchEvent& event) {
        record(event);
        // Recording comes first, so the event's own finger is in the count. With a check, the
        // first finger counts 1 and passes, and a second counts 2 and is refused, as are the moves
        // of both while they rest. The end of either is erased before counting, leaves 1 and
        // passes.
        return (!check || getTargetTouchCount(check) < 2) && listener(event);
    };
}

Connection TouchRecordMgr::addFunctionListener(DisplayObject& object, TouchListener listener, Check check) {
    return object.touch.add(createFunctionListener(std::move(listener), std::move(check)));
}

Connection TouchRecordMgr::addTableListener(DisplayObject& object, const Tracked& handler, TouchListener listener,
                                            Check check) {
    Connection& connection = noteOn<TableListeners>(object).byHandler[&handler];
    // The old connection is cut before the new one is made, so a handler never hears an event
    // twice.
    connection.disconnect();
    return connection = object.touch.add(handler, createFunctionListener(std::move(listener), std::move(check)));
}

void TouchRecordMgr::mark(const TouchEvent& event, bool on) {
    if (on && event.id != TouchId::None) {
        // An absent handle means the whole screen, while a present but dead one means that the
        // object was removed. touchesOn relies on the difference.
        targets_[event.id] = event.target ? Target(event.target) : std::nullopt;
    } else {
        targets_.erase(event.id);
    }
}

void TouchRecordMgr::eventTrack(const TouchEvent& event, bool on) {
    if (on && event.id != TouchId::None) {
        events_[event.id] = event;
    } else {
        events_.erase(event.id);
    }
}

void TouchRecordMgr::record(const TouchEvent& event) {
    // Moves leave the target alone, so a finger that slides off its object still counts as resting
    // there.
    if (event.phase != TouchPhase::Moved) mark(event, !event.isOver());
    eventTrack(event, !event.isOver());
}

void TouchRecordMgr::recordUntaken(const TouchEvent& event) {
    if (event.phase == TouchPhase::Moved) return;
    // The event itself is not stored, so a finger seen only here is counted but has no entry for
    // eventsOf.
    mark(event, !event.isOver());
    log_.debug("TMgr {}, id: {}", event.isOver() ? "ended" : "began", static_cast<int>(event.id));
}

std::vector<TouchId> TouchRecordMgr::touchesOn(const DisplayObject* target) const {
    if (target) return touchesOn([target](const DisplayObject& object) { return &object == target; });
    std::vector<TouchId> ids;
    for (const auto& [id, object] : targets_) {
        if (!object) ids.push_back(id);
    }
    return ids;
}

std::vector<TouchId> TouchRecordMgr::touchesOn(const Check& check) const {
    std::vector<TouchId> ids;
    for (const auto& [id, object] : targets_) {
        // The order matters: first that there is a target at all, then that it still lives, and
        // only then the check on it.
        if (object && *object && check(**object)) ids.push_back(id);
    }
    return ids;
}

std::vector<TouchEvent> TouchRecordMgr::eventsOf(const std::vector<TouchId>& ids) const {
    std::vector<TouchEvent> events;
    for (const TouchId id : ids) {
        // Ids without a stored event are skipped, so the result can be shorter than the list of
        // ids.
        if (const auto found = events_.find(id); found != events_.end()) events.push_back(found->second);
    }
    return events;
}

}  // namespace tw::inline frame
