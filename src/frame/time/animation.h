#pragma once

#include <functional>
#include <vector>

#include "frame/time/timer_manager.h"
#include "frame/time/transition_manager.h"

/// Ready-made motions. The endless ones last until the object's tweens are cancelled.
namespace tw::inline frame::animation {

using Objects = std::vector<DisplayObject*>;

/// Swings the scale between `delta` above and `delta` below what it is now, taking `time` each way.
void breath(DisplayObject& object, Milliseconds time, double delta, Tweener tweener);
/// The same with the position.
void flowing(DisplayObject& object, Milliseconds time, Vec2 delta, Easing easing, Tweener tweener);
/// Fades in and out `count` times, or `forever`, and ends hidden.
void blink(DisplayObject& object, Milliseconds time, int count, Tweener tweener);

/// Sends the objects a screen away at once: up, down, left, right, up...
void moveOut(App& app, const Objects& objects);
/// Slides them back to where they were.
void moveIn(App& app, const Objects& objects);
/// Flies each object straight away from `center`, in content units. The completion rides on the first object.
void moveOutComplex(App& app, Vec2 center, const Objects& objects, Milliseconds time = 800ms, Callback onComplete = {});
/// Slides them back to where they were before they first flew away.
void moveInComplex(App& app, const Objects& objects, Milliseconds time = 800ms, Callback onComplete = {});

/// Makes the views one after another, fading each in.
void delayLoad(TimerManager& timerMgr, TransitionManager& transMgr,
               std::vector<std::function<DisplayObject&()>> makers);

}  // namespace tw::inline frame::animation
