/*
 * Builds endless or counted motion out of tweens whose completion callbacks start the next one,
 * and computes a tween that brings the visible middle of an object to a point on the screen. Loop
 * state travels by value inside the callbacks, while the tweens and the object are held by
 * reference and must outlive them.
 */
#include "attic/motion/tween_loops.h"

#include "frame/display/world.h"

namespace tw::attic {
namespace {

using Coordinate = std::optional<double> TweenOptions::*;

void swing(Tweens& tweens, DisplayObject& object, Coordinate coordinate, BackAndForth loop) {
    if (loop.count == 0 || loop.count < forever) return;
    // With a count of 2 the first round carries 1 and the second 0. That 0 triggers the report,
    // and the next `swing` then returns at once.
    if (loop.count > 0) --loop.count;

    TweenOptions back{.time = loop.time};
    back.*coordinate = loop.second;
    back.onComplete = [&tweens, &object, coordinate, loop] {
        if (loop.count == 0 && loop.onComplete) loop.onComplete(object);
        swing(tweens, object, coordinate, loop);
    };

    TweenOptions out{.time = loop.time, .onComplete = [&tweens, &object, back] { tweens.to(object, back); }};
    out.*coordinate = loop.first;
    tweens.to(object, std::move(out));
}

// The factor by which the offset grows: from scale 0.5 to 1 it is 2. Without a target, or from
// scale 0, it is 1.
double growth(double scale, std::optional<double> target) {
    return target && scale != 0 ? std::abs(*target / scale) : 1;
}

}  // namespace

void animationUpAndDown(Tweens& tweens, DisplayObject& object, BackAndForth loop) {
    swing(tweens, object, &TweenOptions::y, std::move(loop));
}

void animationLeftAndRight(Tweens& tweens, DisplayObject& object, BackAndForth loop) {
    swing(tweens, object, &TweenOptions::x, std::move(loop));
}

void animationRepeatTo(Tweens& tweens, DisplayObject& object, Milliseconds time, Vec2 target, Vec2 restart) {
    const auto again = [&tweens, &object, time, target, restart] {
        object.setPosition(restart);
        animationRepeatTo(tweens, object, time, target, restart);
    };
    tweens.to(object, {.time = time, .x = target.x, .y = target.y, .onComplete = again});
}

Tween groupTransitionTo(Tweens& tweens, DisplayObject& object, TweenOptions params) {
    const Vec2 origin = object.localToContent();
    const Vec2 offset = getWorldPos(object) - origin;
    const Vec2 middleOnceScaled =
        origin + Vec2{offset.x * growth(object.xScale(), params.xScale ? params.xScale : params.scale),
                      offset.y * growth(object.yScale(), params.yScale ? params.yScale : params.scale)};
    const Vec2 parentScale = helper::getParentScale(object);
    // A distance on the screen becomes one in the parent: 30 units under a parent scale of 2 move
    // `x` by 15.
    if (params.x) params.x = object.x() + (*params.x - middleOnceScaled.x) / parentScale.x;
    if (params.y) params.y = object.y() + (*params.y - middleOnceScaled.y) / parentScale.y;
    return tweens.to(object, std::move(params));
}

}  // namespace tw::attic
