#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zonecraft/sprites/animation_node.h"

namespace tw::zonecraft {

/// A sprite's frame animations, of which one or none is in force. Frames count from 1.
class SpriteAnimation {
public:
    /// The last one is the main animation: it is put in force, and plays when it starts at launch.
    SpriteAnimation(ZCSprite& sprite, std::vector<ZCAnimation> animations);

    /// Shows its first frame, paused. A name that matches none leaves none in force.
    void prepareAnimationNamed(std::string_view name);
    /// Drops every animation and observer.
    void clear();

    void playAnimation();
    void pauseAnimation();
    void restartAnimation();
    bool isAnimationPaused() const { return !active_ || active_->paused; }
    std::string animationName() const { return active_ ? active_->animation.zcUniqueName : ""; }

    int numberOfFrames() const { return active_ ? active_->frameCount() : 0; }
    int currentAnimationFrame() const { return active_ ? active_->currentFrame() : -1; }
    bool isAnimationAtLastFrame() const { return currentAnimationFrame() == numberOfFrames(); }
    /// A number outside the frames is ignored.
    void setAnimationFrame(int frame);
    void setNextFrame() { setAnimationFrame(currentAnimationFrame() + 1); }
    void setPreviousFrame() { setAnimationFrame(currentAnimationFrame() - 1); }
    void setNextFrameAndLoop();
    void setPreviousFrameAndLoop();

    // Each replaces the observer set before.
    void setAnimationHasEndedObserver(SpriteNotifications::Event::Listener listener);
    void setAnimationHasChangedFrameObserver(SpriteNotifications::FrameEvent::Listener listener);
    void removeAnimationHasEndedObserver() { endedObserver_.disconnect(); }
    void removeAnimationHasChangedFrameObserver() { changedFrameObserver_.disconnect(); }

private:
    ZCSprite& sprite_;
    std::vector<std::unique_ptr<ZCAnimationNode>> nodes_;
    Handle<ZCAnimationNode> active_;
    Subscription frames_;
    Subscription endedObserver_;
    Subscription changedFrameObserver_;
};

}  // namespace tw::zonecraft
