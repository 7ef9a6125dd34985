/*
 * Routes touch events to the object that holds the finger, or else to the event's own target. Each
 * registered object carries a Registration with its handlers and perhaps a gesture manager. Events
 * arrive from the touch signals of registered objects and from the input's own, and all pass
 * through dispatch, which puts the holder in place of the target, and then deliver. Once an end
 * has gone round, releaseFinger tells a holder that missed it and drops the focus.
 */
#include "frame/touch/touch_manager.h"

namespace tw::inline frame {

/// The handlers of one object.
class TouchManager::Registration : public Attachment {
public:
    struct Entry {
        Handle<const Tracked> owner;
        Handler handler;
    };

    explicit Registration(DisplayObject& object) : Attachment(object) {}

    auto find(const Tracked& owner) {
        // Owners are compared by address. An entry whose owner is gone matches no living one.
        return std::ranges::find_if(entries, [&](const Entry& entry) { return entry.owner == &owner; });
    }

    bool deliver(const ManagedTouch& event) {
        // A gesture manager makes the event count as handled even if it keeps nothing from the
        // handlers. This is read before the call, and the handle is tested again after it, because
        // the manager may unregister itself while handling the touch.
        bool handled = static_cast<bool>(gestures);
        if (gestures) gestures->touch(event);
        if (gestures && (event.isOver() ? gestures->shouldDelayEndedTouches : gestures->shouldDelayBeganTouches)) {
            return handled;
        }
        // The loop walks a copy because a handler may register or unregister others. The second
        // lookup skips an entry that an earlier handler removed, and one added meanwhile waits for
        // the next event. Every remaining handler is called, even after one has answered true.
        for (const Entry& entry : std::vector(entries)) {
            if (entry.owner && find(*entry.owner) != entries.end()) handled |= entry.handler(event);
        }
        return handled;
    }

    void detachIfUnused() {
        // Entries of dead owners would otherwise keep an unused registration attached.
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
        if (entries.empty() && !gestures) detach();
    }

    std::vector<Entry> entries;
    Handle<GestureManager> gestures;
    Connection dispatcher;

private:
    void onRemoveListeners() override {
        entries.clear();
        gestures = nullptr;
    }
};

TouchManager::TouchManager(Input& input) {
    input.touch.add(*this, [this](const TouchEvent& event) { return dispatch(event); });
    // The focus is dropped here and not in dispatch, so handlers that receive the end can still
    // ask who holds the finger.
    input.afterTouch.add(*this, [this](const TouchEvent& event) {
        if (event.isOver()) releaseFinger(event);
    });
}

TouchManager::Registration& TouchManager::registrationOf(DisplayObject& object) {
    Registration* existing = object.attachment<Registration>();
    Registration& registration = existing ? *existing : object.attach<Registration>();
    // The connection is tested on every call and not just for a new registration, so one that has
    // lost it is hooked up again.
    if (!registration.dispatcher.connected()) {
        registration.dispatcher =
            object.touch.add(registration, [this](const TouchEvent& event) { return dispatch(event); });
    }
    return registration;
}

void TouchManager::registerHandler(DisplayObject& object, const Tracked& owner, Handler handler) {
    Registration& registration = registrationOf(object);
    if (registration.find(owner) == registration.entries.end()) {
        registration.entries.push_back({owner, std::move(handler)});
    }
}

void TouchManager::unregister(DisplayObject& object, const Tracked& owner) {
    Registration* registration = object.attachment<Registration>();
    if (!registration) return;
    const auto entry = registration->find(owner);
    if (entry == registration->entries.end()) return;

    // The handler is moved out first, because it is called after its entry is erased and perhaps
    // after the registration is detached. The finger ids are a copy, so the handler may release
    // focus meanwhile.
    const Handler handler = std::move(entry->handler);
    registration->entries.erase(entry);
    registration->detachIfUnused();
    for (const TouchId id : getActiveTouches(object)) {
        handler({{.phase = TouchPhase::Cancelled, .id = id, .target = object}, true});
    }
}

void TouchManager::registerGestureMgr(GestureManager& gestures) {
    Registration& registration = registrationOf(*gestures.view);
    require(!registration.gestures, "the view has a gesture manager already");
    registration.gestures = gestures;
}

void TouchManager::unregisterGestureMgr(GestureManager& gestures) {
    Registration* registration = gestures.view ? gestures.view->attachment<Registration>() : nullptr;
    // A manager that is not the current one must not remove the one that is.
    if (!registration || registration->gestures != &gestures) return;
    registration->gestures = nullptr;
    registration->detachIfUnused();
}

DisplayObject* TouchManager::getFocusTarget(TouchId id) const {
    const auto found = focus_.find(id);
    // A holder that has been removed reads as null, the same as no holder, so canFocus then lets
    // another object take the finger.
    return found == focus_.end() ? nullptr : found->second.get();
}

bool TouchManager::canFocus(TouchId id, const DisplayObject& object) const {
    const DisplayObject* holder = getFocusTarget(id);
    return !holder || holder == &object;
}

std::vector<TouchId> TouchManager::getActiveTouches(const DisplayObject& object) const {
    std::vector<TouchId> ids;
    for (const auto& [id, holder] : focus_) {
        if (holder == &object) ids.push_back(id);
    }
    return ids;
}

bool TouchManager::dispatch(const TouchEvent& event) {
    // Noted whether or not a handler takes the event, so that releaseFinger can tell an end that
    // came through here from one that did not.
    if (event.isOver()) lastEnded_ = event.id;
    ManagedTouch managed{event};
    if (DisplayObject* holder = getFocusTarget(event.id)) {
        managed.target = holder;
        managed.isFocused = true;
    }
    Registration* registration = managed.target ? managed.target->attachment<Registration>() : nullptr;
    return registration && registration->deliver(managed);
}

void TouchManager::releaseFinger(TouchEvent end) {
    // Say A holds finger 1, which lifts over an unregistered object that takes the event. Nothing
    // was dispatched, so lastEnded_ still has another id, and A gets a cancellation. This must
    // precede unsetFocus, since dispatch finds A through the focus.
    if (getFocusTarget(end.id) && lastEnded_ != end.id) {
        end.phase = TouchPhase::Cancelled;
        dispatch(end);
    }
    unsetFocus(end.id);
}

}  // namespace tw::inline frame
