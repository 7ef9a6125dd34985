// How a list tells scrolling from pulling an item out.

#include "frame/math/points.h"
#include "ui/focus_child.h"
#include "ui/lists/dragable_scroll_view.h"

namespace tw::ui {
namespace {

/// A stroke is judged once it is longer than `distance`, and pulls out if its direction lies between the angles.
struct DragOutRule {
    double distance;
    double minAngle;
    double maxAngle;
};

// Straight up is -90, so this allows 60 to either side: a stroke that rises 90 pulls out, one that
// runs 90 sideways scrolls.
constexpr DragOutRule upward{80, -150, -30};
constexpr DragOutRule rightward{25, -75, 75};
constexpr DragOutRule anyWay{25, -180, 180};

constexpr Milliseconds flyBackTime = 200ms;

}  // namespace

void DragableScrollView::addTableViewTouchListener(Handling handling, std::function<void(const TouchEvent&)> callback) {
    const auto listener = [this, handling, callback = std::move(callback)](const TouchEvent& event) {
        if (handling == Handling::PencilView) {
            if (callback && event.phase == TouchPhase::Ended) callback(event);
            return false;
        }
        if (onAllTouchCallback_) onAllTouchCallback_(event);
        if (callback && event.phase == TouchPhase::Moved && direction_ == Direction::Horizontal) callback(event);
        return touchStrip(event);
    };
    stripListener_ = app_.touchRecord.addFunctionListener(handleGroup(), listener);
}

// Relies on the item hearing `Began` before the strip does. The item is only noted here;
// `touchStrip` then creates `gesture_`, after which a second finger cannot replace the noted item.
// The pull itself waits for a `Moved` after `decide` has chosen `DragOut` and given the item the
// focus.
bool DragableScrollView::touchItem(DisplayObject& item, const TouchEvent& event) {
    if (!isDragable()) return false;
    if (!gesture_) {
        if (event.phase == TouchPhase::Began) focusChild(handleGroup()) = item;
        return false;
    }
    if (event.phase != TouchPhase::Moved || gesture_->id != event.id || gesture_->decision != Decision::DragOut) {
        return false;
    }
    // Both come before `pullOut`, because the new object's handler takes this finger's focus at
    // the made-up `Began` and clearing it afterwards would undo that.
    gesture_.reset();
    app_.engine.input.clearFocus(event.id);
    pullOut(item, event);
    return true;
}

bool DragableScrollView::touchStrip(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (!gesture_) {
            gesture_ = {event.id, event.position};
            app_.engine.input.setFocus(handleGroup(), event.id);
            scroller_.grab();
        }
        return true;
    }
    if (!gesture_ || (event.id != gesture_->id && event.id != TouchId::None)) return false;

    if (event.isOver()) {
        endGesture();
    } else {
        // One event can bring both the decision and the first step. In a vertical list, a finger
        // that went down at y 300 and is next seen at 270 gives a step of -30.
        if (gesture_->decision == Decision::Pending) decide(event);
        if (gesture_->decision == Decision::Scroll && isScrollable()) {
            scroller_.drag(along(direction_, event.position - std::exchange(gesture_->last, event.position)));
        }
    }
    return true;
}

void DragableScrollView::decide(const TouchEvent& event) {
    const bool horizontal = direction_ == Direction::Horizontal;
    const DragOutRule rule = !isScrollable() ? anyWay : horizontal ? upward : rightward;
    if (distance(event.start, event.position) <= rule.distance) return;

    const double angle = angleOf(event.start, event.position);
    // The note is used up whatever the outcome. It is null if dragging was off when the finger
    // came down, and then the stroke can only scroll or do nothing.
    const auto item = std::exchange(focusChild(handleGroup()), nullptr);
    if (item && angle >= rule.minAngle && angle <= rule.maxAngle) {
        gesture_->decision = Decision::DragOut;
        app_.engine.input.setFocus(*item, event.id);
    } else if (isScrollable()) {
        gesture_->decision = Decision::Scroll;
        // After its long wait a horizontal strip would jump; a vertical one catches up.
        if (horizontal) gesture_->last = event.position;
    } else {
        gesture_->decision = Decision::Nothing;
    }
}

void DragableScrollView::endGesture() {
    const Gesture ended = *std::exchange(gesture_, std::nullopt);
    focusChild(handleGroup()) = nullptr;
    app_.engine.input.clearFocus(ended.id);
    // A tap arrives here still `Pending`; `grab` has zeroed the speed, so `release` can then only
    // bounce. `DragOut` arrives when the finger lifts before its next move, and nothing is pulled
    // out.
    if (!isScrollable() || ended.decision == Decision::DragOut) return;
    if (direction_ == Direction::Vertical) app_.log.debug("speed: {}", scroller_.speed());
    scroller_.release();
}

void DragableScrollView::pullOut(DisplayObject& item, const TouchEvent& event) {
    DisplayObject* object = attachNewItem_ ? attachNewItem_(item) : nullptr;
    if (!object) return;

    const Vec2 origin = item.localToContent();
    const DragEvent start{{TouchPhase::Began, event.id, origin, origin, event.time, object}, true};
    // The maker leaves the object at its group's origin, so this shift, in that group's
    // coordinates, lays it over the item.
    object->translate(object->parent()->contentToLocal(origin));

    if (particularCaseDrag_) {
        particularCaseDrag_(*object, start);
    } else if (onNewDragTouch_) {
        handOver(app_, *object, onNewDragTouch_, start);
    } else {
        handOverToDefault(*object, start);
    }
}

// The drop callback needs the connection that `handOver` returns only once the callback exists, so
// the two share a `Connection` that is filled in last. The return position is read now, while the
// object still lies over its item. Without `newItemOnRelease_` the object stays where it is
// dropped.
void DragableScrollView::handOverToDefault(DisplayObject& object, const DragEvent& start) {
    const auto listener = std::make_shared<Connection>();
    const auto onDrop = [this, listener, originPos = object.position()](DisplayObject& dropped) {
        if (dragRelease_) listener->disconnect();
        if (newItemOnRelease_) destroyDragObject(dropped, originPos, newItemOnRelease_(dropped));
    };
    *listener = handOver(app_, object, dragFreely(app_, whileAlive(onDrop)), start);
}

void DragableScrollView::destroyDragObject(DisplayObject& object, Vec2 originPos, bool keep) {
    if (keep) return;
    const auto remove = [&object] { object.removeSelf(); };
    app_.engine.tweens.to(object, {.time = flyBackTime, .x = originPos.x, .y = originPos.y, .onComplete = remove});
}

}  // namespace tw::ui
