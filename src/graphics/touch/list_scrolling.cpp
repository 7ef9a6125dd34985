/*
 * Scrolls a list along one axis by setting its position. A press stops whatever is moving the
 * list, moves drag it, and the end of the touch either springs it back to an end or starts a timed
 * glide from the speed of the last two moves. Timer and tween both write the same offset as the
 * finger, so each new motion first cancels the one it replaces. Every touch answers false, even
 * while the list follows it.
 */
#include "graphics/touch/list_scrolling.h"

#include "frame/math/numbers.h"

namespace tw::graphics {
namespace {

constexpr Milliseconds glidePeriod = 20ms;
constexpr int glideTicks = 20;
/// A tick of the glide covers what the finger did in this time.
constexpr Milliseconds glideReach = 15ms;
constexpr Milliseconds springTime = 200ms;

// Beyond its ends the list goes only this share of the way.
constexpr double dragGive = 0.5;
constexpr double glideGive = 0.1;
/// As a share of the screen.
constexpr double mostOvershoot = 0.2;

}  // namespace

ListScroller::ListScroller(DisplayObject& list, App& app, ScrollAxis axis, Callback onMove)
    : TouchHandler(list, app), axis_(axis), onMove_(std::move(onMove)) {
    const Bounds window = list.parent()->contentBounds();
    const Bounds content = list.contentBounds();
    // For a window from 0 to 100 and content from 0 to 300, min_ is -200 and max_ is 0. Content
    // shorter than the window puts min_ above max_, and then no offset counts as inside.
    min_ = along({window.xMax - content.xMax, window.yMax - content.yMax});
    max_ = along({window.xMin - content.xMin, window.yMin - content.yMin});
}

bool ListScroller::onTouch(const TouchEvent& event) {
    if (grip_.isRival(event)) return false;
    if (event.phase == TouchPhase::Began) {
        stop();
        // The grip is not taken here but at the first move, so a press alone leaves the focus as
        // it is.
        grab(event);
        moveDots_.push_back(event);
    } else if (event.phase == TouchPhase::Moved) {
        if (onMove_) onMove_();
        drag(event);
    } else {
        letGo();
    }
    return false;
}

void ListScroller::onDetach() {
    // The glide's tick holds a bare `this`, so it must not outlive the handler's attachment.
    slideAuto_.cancel();
    TouchHandler::onDetach();
}

void ListScroller::grab(const TouchEvent& event) {
    grabbedAt_ = along(event.position) - offset();
    moveDots_.clear();
}

void ListScroller::drag(const TouchEvent& event) {
    releaseFocusChild();
    // A move may come with no press before it, or from another finger than the last one. Measuring
    // afresh keeps the list from jumping.
    if (moveDots_.empty() || moveDots_.back().id != event.id) grab(event);
    grip_.take(event);

    const double wanted = along(event.position) - grabbedAt_;
    setOffset(isInside(wanted) ? wanted : std::lerp(offset(), wanted, dragGive));
    // Measured again because the list may have lagged behind the finger. With max_ at 0, a pull of
    // 20 from offset 0 moves it to 10, and another 20 moves it to 20.
    grabbedAt_ = along(event.position) - offset();

    if (moveDots_.size() == 2) moveDots_.erase(moveDots_.begin());
    moveDots_.push_back(event);
}

void ListScroller::letGo() {
    grip_.release();
    const auto dots = std::exchange(moveDots_, {});
    if (!isInside(offset())) return springBack(Easing::Linear);
    // Equal times would make the speed a division by zero.
    if (dots.size() < 2 || dots[0].time == dots[1].time) return;
    glide(along(dots[1].position - dots[0].position) / (dots[1].time - dots[0].time).count());
}

void ListScroller::releaseFocusChild() {
    if (!focusChild) return;
    focusChild->tapDelay.cancel();
    // Taken out before the call, so that it runs once and outlives the reset of focusChild on the
    // next line.
    const Callback reset = std::exchange(focusChild->reset, nullptr);
    if (axis_ == ScrollAxis::Vertical) focusChild.reset();
    if (reset) reset();
}

void ListScroller::glide(double speed) {
    const double overshoot = mostOvershoot * along({app_.screen.RW, app_.screen.RH});
    const auto tick = [this, speed, overshoot, ticksLeft = glideTicks]() mutable {
        // The step shrinks evenly: at a speed of 1 it is 15 units on the first tick, 14.25 on the
        // second and 0.75 on the last.
        const double wanted = offset() + glideReach.count() * speed * ticksLeft / glideTicks;
        const double resisted = clamp(std::lerp(offset(), wanted, glideGive), min_ - overshoot, max_ + overshoot);
        setOffset(isInside(wanted) ? wanted : resisted);
        if (--ticksLeft == 0 && !isInside(offset())) springBack(Easing::OutQuad);
    };
    slideAuto_.cancel();
    slideAuto_ = app_.engine.timers.every(glidePeriod, tick, glideTicks);
}

void ListScroller::springBack(Easing easing) {
    stop();
    TweenOptions spring{.time = springTime, .easing = easing};
    (axis_ == ScrollAxis::Horizontal ? spring.x : spring.y) =
        std::abs(offset() - min_) < std::abs(offset() - max_) ? min_ : max_;
    app_.engine.tweens.to(object(), std::move(spring));
}

void ListScroller::stop() {
    slideAuto_.cancel();
    app_.engine.tweens.cancel(object());
}

void ListScroller::setOffset(double offset) {
    if (axis_ == ScrollAxis::Horizontal) {
        object().setX(offset);
    } else {
        object().setY(offset);
    }
}

}  // namespace tw::graphics
