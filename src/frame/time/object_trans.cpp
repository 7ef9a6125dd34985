/*
 * Starts show and hide tweens by turns. Each target carries a note of the direction it took last,
 * and both public functions pass through one helper that checks this note before it touches any
 * tween.
 */
#include "frame/time/object_trans.h"

#include "frame/display/object_note.h"

namespace tw::inline frame {
namespace {

enum class LastTrans { None, In, Out };

bool takeTurn(LastTrans wanted, Tweener tweener, DisplayObject& target, TransParams params) {
    // The note is read and written in one step. In, In, Out on a fresh object gives true, false,
    // true, and the refused call leaves the running tween alone.
    if (std::exchange(noteOn<LastTrans>(target), wanted) == wanted) return false;
    // Cancelling goes by object, so it has to come before the new tween starts or it would take
    // that one too.
    tweener.cancel(target);
    tweener.to(target, {.time = params.time,
                        .delay = params.delay,
                        .x = params.x,
                        .y = params.y,
                        .scale = params.scale,
                        .rotation = params.rotation,
                        .alpha = params.alpha,
                        .easing = params.easing,
                        .delta = params.delta,
                        .onStart = std::move(params.onStart),
                        .onComplete = std::move(params.onComplete)});
    return true;
}

}  // namespace

bool objectTransIn(Tweener tweener, DisplayObject& target, TransParams params) {
    return takeTurn(LastTrans::In, tweener, target, std::move(params));
}

bool objectTransOut(Tweener tweener, DisplayObject& target, TransParams params) {
    return takeTurn(LastTrans::Out, tweener, target, std::move(params));
}

}  // namespace tw::inline frame
