/*
 * Owns the animation nodes of one sprite and lets at most one of them, the active one, follow the
 * engine's frame event. Preparing a name pauses and yields the node in force before the next is
 * looked up; playing subscribes to the frame event, and pausing drops that subscription. Observers
 * hang on the sprite's notifications rather than on a node, so a change of animation leaves them
 * in place.
 */
#include "zonecraft/sprites/sprite_animation.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

SpriteAnimation::SpriteAnimation(ZCSprite& sprite, std::vector<ZCAnimation> animations) : sprite_(sprite) {
    for (ZCAnimation& each : animations) nodes_.push_back(std::make_unique<ZCAnimationNode>(std::move(each), sprite));
    if (nodes_.empty()) return;
    prepareAnimationNamed(nodes_.back()->animation.zcUniqueName);
    if (active_->animation.zcAnimAtStart) playAnimation();
}

void SpriteAnimation::prepareAnimationNamed(std::string_view name) {
    pauseAnimation();
    if (active_) active_->yield();
    const auto found =
        std::ranges::find_if(nodes_, [&](const auto& node) { return node->animation.zcUniqueName == name; });
    active_ = found == nodes_.end() ? nullptr : found->get();
    if (active_) active_->prepare();
}

void SpriteAnimation::clear() {
    pauseAnimation();
    removeAnimationHasEndedObserver();
    removeAnimationHasChangedFrameObserver();
    nodes_.clear();
}

void SpriteAnimation::playAnimation() {
    if (!active_) return;
    active_->paused = false;
    Engine& engine = sprite_.levels().engine;
    // The listener uses active_ without a check, so code that clears or replaces it has to
    // disconnect frames_ first, as prepareAnimationNamed does through pauseAnimation.
    frames_ = engine.enterFrame.add([this, &engine] { active_->enterFrame(engine.clock.now()); });
}

void SpriteAnimation::pauseAnimation() {
    if (active_) active_->paused = true;
    frames_.disconnect();
}

void SpriteAnimation::restartAnimation() {
    setAnimationFrame(1);
    playAnimation();
}

void SpriteAnimation::setAnimationFrame(int frame) {
    if (active_) active_->setCurrentFrame(frame);
}

void SpriteAnimation::setNextFrameAndLoop() {
    // Of 8 frames, 3 leads to 4 and 8 leads to 1.
    setAnimationFrame(isAnimationAtLastFrame() ? 1 : currentAnimationFrame() + 1);
}

void SpriteAnimation::setPreviousFrameAndLoop() {
    setAnimationFrame(currentAnimationFrame() > 1 ? currentAnimationFrame() - 1 : numberOfFrames());
}

void SpriteAnimation::setAnimationHasEndedObserver(SpriteNotifications::Event::Listener listener) {
    endedObserver_ = sprite_.notifications.animationHasEnded.add(std::move(listener));
}

void SpriteAnimation::setAnimationHasChangedFrameObserver(SpriteNotifications::FrameEvent::Listener listener) {
    changedFrameObserver_ = sprite_.notifications.animationFrame.add(std::move(listener));
}

}  // namespace tw::zonecraft
