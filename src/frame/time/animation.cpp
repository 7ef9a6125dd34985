/*
 * Moves, scales and fades display objects by tweens. The endless and counted effects share one
 * helper, in which each finished tween starts the other. Moving out notes an object's home on the
 * object itself, and moving in reads that note to bring it back. Callbacks hold objects and
 * managers by reference, so these must live until the tweens and timers are done.
 */
#include "frame/time/animation.h"

#include <array>

#include "frame/app.h"
#include "frame/display/object_note.h"
#include "frame/math/points.h"
#include "frame/time/object_trans.h"

namespace tw::inline frame::animation {
namespace {

// The place an object had before it was moved out, looked up on the object by this type.
struct RecordedPosition {
    Vec2 position;
};

/// Runs the two tweens by turns, `legs` of them in all; a negative number never runs out.
void alternate(DisplayObject& object, const TweenOptions& now, const TweenOptions& next, int legs, Tweener tweener) {
    if (legs == 0) return;
    TweenOptions leg = now;
    // The options are copied in, since the caller's may be gone by then, and change places each
    // time. With 4 legs the order is now, next, now, next; the call with 0 then ends it.
    leg.onComplete = [=, &object] { alternate(object, next, now, legs > 0 ? legs - 1 : legs, tweener); };
    tweener.to(object, std::move(leg));
}

}  // namespace

void breath(DisplayObject& object, Milliseconds time, double delta, Tweener tweener) {
    const auto leg = [&](double by) {
        // Both targets come from the scale at the call, so the swing does not drift: scale 1 and
        // delta 0.1 go between 1.1 and 0.9.
        return TweenOptions{.time = time, .xScale = object.xScale() + by, .yScale = object.yScale() + by};
    };
    alternate(object, leg(delta), leg(-delta), forever, tweener);
}

void flowing(DisplayObject& object, Milliseconds time, Vec2 delta, Easing easing, Tweener tweener) {
    const auto leg = [&](Vec2 by) {
        return TweenOptions{.time = time, .x = object.x() + by.x, .y = object.y() + by.y, .easing = easing};
    };
    alternate(object, leg(delta), leg(-delta), forever, tweener);
}

void blink(DisplayObject& object, Milliseconds time, int count, Tweener tweener) {
    // One blink is two legs, so a count of 3 runs 6, and the last leaves the object at alpha 0. A
    // negative count stays negative and goes on without end.
    alternate(object, {.time = time, .delay = 200ms, .alpha = 1}, {.time = time, .delay = 500ms, .alpha = 0}, 2 * count,
              tweener);
}

void moveOut(App& app, const Objects& objects) {
    const auto [width, height] = app.screen.size();
    const std::array<Vec2, 4> ways{{{0, -height}, {0, height}, {-width, 0}, {width, 0}}};
    for (size_t i = 0; i < objects.size(); ++i) {
        DisplayObject& object = *objects[i];
        // Taken before the transition, which has zero time and may have moved the object by the
        // time the note is written.
        const Vec2 home = object.position();
        // The four ways are dealt out in turn, so the fifth object takes the first way again.
        const Vec2 away = home + ways[i % ways.size()];
        if (objectTransOut(app.engine.tweens, object, {.time = 0ms, .x = away.x, .y = away.y})) {
            noteOn<RecordedPosition>(object) = {home};
        }
    }
}

void moveIn(App& app, const Objects& objects) {
    moveInComplex(app, objects, TransParams().time);
}

void moveOutComplex(App& app, Vec2 center, const Objects& objects, Milliseconds time, Callback onComplete) {
    for (DisplayObject* object : objects) {
        const Vec2 home = object->position();
        const Vec2 away = home + Vec2{app.screen.RW, 0}.rotated(angleOf(center, object->localToContent()));
        // The first object takes the callback and leaves null for the others, so that it is not
        // called once for each object.
        const bool started =
            objectTransOut(app.engine.tweens, *object,
                           {.time = time, .x = away.x, .y = away.y, .onComplete = std::exchange(onComplete, nullptr)});
        // An existing note stays, so an object sent out again from elsewhere still returns to its
        // first home. `moveOut` overwrites it instead.
        if (started && !findNoteOn<RecordedPosition>(*object)) noteOn<RecordedPosition>(*object) = {home};
    }
}

void moveInComplex(App& app, const Objects& objects, Milliseconds time, Callback onComplete) {
    for (DisplayObject* object : objects) {
        const Callback riding = std::exchange(onComplete, nullptr);
        // An object without a note is left where it is. The note is not removed after use.
        if (const auto* home = findNoteOn<RecordedPosition>(*object)) {
            objectTransIn(app.engine.tweens, *object,
                          {.time = time, .x = home->position.x, .y = home->position.y, .onComplete = riding});
        }
    }
}

void delayLoad(TimerManager& timerMgr, TransitionManager& transMgr,
               std::vector<std::function<DisplayObject&()>> makers) {
    if (makers.empty()) return;
    DisplayObject& view = makers.front()();
    // Set before the transition is added, so that the fade starts from nothing.
    view.setAlpha(0);
    transMgr.add(view, {.time = 200ms, .alpha = 1});

    makers.erase(makers.begin());
    // The next view is made 100 ms after this one, while the 200 ms fade still runs, so
    // neighbouring fades overlap.
    timerMgr.setTimeout(100ms, [&, rest = std::move(makers)] { delayLoad(timerMgr, transMgr, rest); });
}

}  // namespace tw::inline frame::animation
