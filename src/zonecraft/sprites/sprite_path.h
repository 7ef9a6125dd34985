#pragma once

#include <memory>
#include <string>

#include "zonecraft/sprites/path_node.h"

namespace tw::zonecraft {

/// A sprite's movement along a bezier. Until one is prepared, the setters do nothing and the getters answer
/// 0, false or -1.
class SpritePath {
public:
    /// From the "PathProperties" of the sprite's entry.
    struct Defaults {
        ZCPathNode::Manner manner;
        Seconds speed = ZCPathNode::defaultSpeed;
        bool startAtEndPoint = false;
        bool relativeMove = false;
        bool startAtLaunch = false;
    };

    SpritePath(ZCSprite& sprite, const ZCDictionary* properties);

    Defaults defaults;

    /// Looks for the bezier in every loaded level. The movement starts paused, and replaces an earlier one.
    void prepareMovementOnPathWithUniqueName(const std::string& pathName);
    /// Prepares the path that the sprite's entry names, and starts it when the entry says so.
    void launch();
    const std::string& pathUniqueName() const { return pathName_; }

    void startPathMovement() { setPaused(false); }
    void pausePathMovement() { setPaused(true); }
    bool isPathMovementPaused() const { return !node_ || node_->paused; }
    void restartPathMovement();
    void stopPathMovement() { node_.reset(); }
    int pathMovementCurrentPoint() const { return node_ ? node_->currentPoint() : -1; }

    void setPathMovementSpeed(Seconds wholePath);
    Seconds pathMovementSpeed() const { return node_ ? node_->speed() : Seconds{}; }
    /// 0 for the first point, 1 for the last.
    void setPathMovementStartPoint(int point);
    int pathMovementStartPoint() const { return node_ ? static_cast<int>(node_->startAtEndPoint()) : -1; }
    /// A `PathOrientation` by its number.
    void setPathMovementOrientation(int orientation);
    int pathMovementOrientation() const { return node_ ? static_cast<int>(node_->manner.axisOrientation) : -1; }
    void setPathMovementRelative(bool relative);
    bool pathMovementRelative() const { return node_ && node_->moveWithDelta(); }

    void setPathMovementIsCyclic(bool on) { set(&Manner::isCyclic, on); }
    bool pathMovementIsCyclic() const { return node_ && node_->manner.isCyclic; }
    void setPathMovementRestartsAtOtherEnd(bool on) { set(&Manner::restartOtherEnd, on); }
    bool pathMovementRestartsAtOtherEnd() const { return node_ && node_->manner.restartOtherEnd; }
    void setPathMovementFlipXAtEnd(bool on) { set(&Manner::flipX, on); }
    bool pathMovementFlipXAtEnd() const { return node_ && node_->manner.flipX; }
    void setPathMovementFlipYAtEnd(bool on) { set(&Manner::flipY, on); }
    bool pathMovementFlipYAtEnd() const { return node_ && node_->manner.flipY; }

    // Each replaces the observer set before.
    void setPathMovementHasEndedObserver(SpriteNotifications::Event::Listener listener);
    void setAPathmovementHasChangedPointObserver(SpriteNotifications::Event::Listener listener);
    void removePathMovementHasEndedObserver() { endedObserver_.disconnect(); }
    void removePathMovementHasChangedPointObserver() { changedPointObserver_.disconnect(); }

private:
    using Manner = ZCPathNode::Manner;

    void setPaused(bool paused);
    void set(bool Manner::* flag, bool on);

    ZCSprite& sprite_;
    std::string pathName_;
    std::unique_ptr<ZCPathNode> node_;
    Subscription endedObserver_;
    Subscription changedPointObserver_;
};

}  // namespace tw::zonecraft
