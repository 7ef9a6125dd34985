/*
 * Keeps a handle to each tween started through the registry, so that one owner can cancel, pause
 * or resume them together. Both ways of starting a tween end in keep, which also sweeps out the
 * finished ones. A Tweener hides from helpers whether they work through such a registry or on the
 * engine's tweens directly.
 */
#include "frame/time/transition_manager.h"

#include "frame/app.h"

namespace tw::inline frame {

TransitionManager::TransitionManager(App& app) : tweens_(app.engine.tweens) {}

Tween TransitionManager::add(DisplayObject& object, TweenOptions options, TransFunc transFunc) {
    return keep(transFunc == TransFunc::To ? tweens_.to(object, std::move(options))
                                           : tweens_.from(object, std::move(options)));
}

Tween TransitionManager::run(const Tracked& owner, TweenOptions options) {
    return keep(tweens_.run(owner, std::move(options)));
}

Tween TransitionManager::keep(Tween tween) {
    std::erase_if(kept_, std::not_fn(&Tween::isActive));
    return kept_.emplace_back(std::move(tween));
}

void TransitionManager::cancel(const Tracked& object) {
    for (const Tween& tween : kept_) {
        // The cancelled handles stay in the list until the next keep, so the loop never changes
        // the vector it walks.
        if (tween.animates(object)) tween.cancel();
    }
}

void TransitionManager::cancel(const Tween& tween) {
    // A tween that this registry does not hold erases nothing and is left running.
    if (std::erase(kept_, tween) > 0) tween.cancel();
}

void TransitionManager::remove(const Tween& tween) {
    std::erase(kept_, tween);
}

bool TransitionManager::cancelAll() {
    // With no live tween this returns before the flag is reset, so a paused registry stays paused.
    if (goingOn() == 0) return false;
    std::ranges::for_each(kept_, &Tween::cancel);
    kept_.clear();
    paused_ = false;
    return true;
}

bool TransitionManager::pauseAll() {
    // The flag alone decides: a second pause answers false and does not reach tweens added since
    // the first.
    if (std::exchange(paused_, true)) return false;
    std::ranges::for_each(kept_, &Tween::pause);
    return true;
}

bool TransitionManager::resumeAll() {
    if (!std::exchange(paused_, false)) return false;
    std::ranges::for_each(kept_, &Tween::resume);
    return true;
}

size_t TransitionManager::goingOn() const {
    return std::ranges::count_if(kept_, &Tween::isActive);
}

Tween Tweener::to(DisplayObject& object, TweenOptions options) const {
    // Each constructor sets one of the two pointers, so a null registry means that the engine's
    // tweens are there.
    return transMgr_ ? transMgr_->add(object, std::move(options)) : tweens_->to(object, std::move(options));
}

void Tweener::cancel(const DisplayObject& object) const {
    transMgr_ ? transMgr_->cancel(object) : tweens_->cancel(object);
}

}  // namespace tw::inline frame
