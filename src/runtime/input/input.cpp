/*
 * Follows each finger from press to lift or cancel as one entry in `touches_` and turns each step
 * into an event. `press`, `move`, `lift` and `cancel` bring the entry up to date and call `send`,
 * which offers the event to the object in focus or else to the objects hit, and to the whole
 * screen if none takes it. A lift that stayed near its start goes on to `sendTap`, which counts
 * quick repeats from the tap before. Listeners run inside these calls and may change focus or
 * touches.
 */
#include "runtime/input/input.h"

#include <ranges>

#include "runtime/display/mask.h"

namespace tw::inline runtime {
namespace {

using Objects = std::vector<Handle<DisplayObject>>;

// Inclusive, and used twice: from where the finger came down, and from one tap to the next.
constexpr double tapSlop = 48;  // content units
constexpr Milliseconds doubleTapTime = 400ms;

/// Lists the children that are hit, front to back, and then their group. `point` is in the parent's coordinates.
/// A hidden group that is flagged is hit through its children, but they are not.
bool collectHits(DisplayObject& object, Vec2 point, bool underHidden, Objects& hits) {
    if (!object.isShown() && !object.isHitTestable()) return false;
    // A transform without an inverse, such as a scale of 0, leaves no local point to test, so the
    // whole subtree is missed.
    const auto toLocal = object.localTransform().inverse();
    if (!toLocal) return false;
    const Vec2 local = toLocal->apply(point);
    if (!object.covers(local) || (object.mask() && !object.mask()->covers(local))) return false;

    if (const Group* group = object.asGroup()) {
        bool anyChild = false;
        // The last child is in front, so it is asked first. `|=` does not stop at a hit: the
        // siblings behind are listed too.
        for (DisplayObject* child : group->childView() | std::views::reverse) {
            anyChild |= collectHits(*child, local, underHidden || !object.isShown(), hits);
        }
        if (!anyChild) return false;
    }
    // With a shown button in a hidden, flagged group, the group is listed and the button is not.
    // The button still answers true, or the group would count as missed.
    if (!underHidden) hits.emplace_back(object);
    return true;
}

/// Offers the event to each object until one takes it, and failing that to the whole screen.
template <typename Event>
void offer(Event event, const Objects& objects, Listeners<bool(const Event&)> DisplayObject::* listeners,
           Listeners<bool(const Event&)>& wholeScreen, const ErrorBarrier& barrier) {
    for (const auto& object : objects) {
        // A listener called earlier in this loop may have removed this object.
        if (!object) continue;
        event.target = object;
        if ((*object.*listeners).emitBehind(barrier, event)) return;
    }
    event.target = nullptr;
    wholeScreen.emitBehind(barrier, event);
}

}  // namespace

void Input::setFocus(DisplayObject& object, TouchId id) {
    for (LiveTouch& live : touches_ | std::views::values) {
        if (live.id == id) live.focus = object;
    }
}

void Input::clearFocus(TouchId id) {
    for (LiveTouch& live : touches_ | std::views::values) {
        if (live.id == id) live.focus = nullptr;
    }
}

void Input::clearFocus(const DisplayObject& object) {
    for (LiveTouch& live : touches_ | std::views::values) {
        if (live.focus == &object) live.focus = nullptr;
    }
}

void Input::clearAllFocus() {
    for (LiveTouch& live : touches_ | std::views::values) live.focus = nullptr;
}

DisplayObject* Input::focusOf(TouchId id) const {
    for (const LiveTouch& live : touches_ | std::views::values) {
        if (live.id == id) return live.focus.get();
    }
    return nullptr;
}

Objects Input::objectsAt(Vec2 position) const {
    Objects hits;
    collectHits(stage_, position, false, hits);
    return hits;
}

void Input::press(Finger finger, Vec2 position) {
    cancel(finger);
    const LiveTouch live{.id = TouchId{++lastId_}, .start = position, .position = position};
    touches_.emplace(finger, live);
    send(live, TouchPhase::Began);
}

void Input::move(Finger finger, Vec2 position) {
    const auto found = touches_.find(finger);
    if (found == touches_.end() || found->second.position == position) return;
    LiveTouch& live = found->second;
    live.position = position;
    // This sticks: a finger that went 60 units away and came back is no tap.
    live.strayed |= distance(live.start, position) > tapSlop;
    send(live, TouchPhase::Moved);
}

void Input::lift(Finger finger, Vec2 position) {
    // The entry leaves the map before any listener runs, so `focusOf` no longer finds this finger,
    // while `send` still honours the focus held in `live`.
    auto lifted = touches_.extract(finger);
    if (!lifted) return;
    LiveTouch& live = lifted.mapped();
    live.position = position;
    send(live, TouchPhase::Ended);
    if (!live.strayed && distance(live.start, position) <= tapSlop) sendTap(position);
}

void Input::cancel(Finger finger) {
    if (const auto cancelled = touches_.extract(finger)) send(cancelled.mapped(), TouchPhase::Cancelled);
}

void Input::cancelAll() {
    while (!touches_.empty()) cancel(touches_.begin()->first);
}

void Input::send(const LiveTouch& live, TouchPhase phase) {
    const TouchEvent event{
        .phase = phase, .id = live.id, .position = live.position, .start = live.start, .time = clock_.now()};
    // `live` may be an entry that a listener cancels, so it is read only before the offer.
    const Objects objects = live.focus ? Objects{live.focus} : objectsAt(live.position);
    offer(event, objects, &DisplayObject::touch, touch, stage_.barrier());
    afterTouch.emitBehind(stage_.barrier(), event);
}

void Input::sendTap(Vec2 position) {
    // Each tap is measured from the one before: taps in place at 1000, 1300 and 1600 ms count 1, 2
    // and 3. Before the first tap the count is 0, so that one counts 1 either way.
    const bool again = clock_.now() - lastTapTime_ <= doubleTapTime && distance(lastTap_.position, position) <= tapSlop;
    lastTap_ = {.position = position, .numTaps = again ? lastTap_.numTaps + 1 : 1};
    lastTapTime_ = clock_.now();
    offer(lastTap_, objectsAt(position), &DisplayObject::tap, tap, stage_.barrier());
}

}  // namespace tw::inline runtime
