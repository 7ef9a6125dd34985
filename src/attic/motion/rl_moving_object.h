#pragma once

#include "frame/app.h"
#include "frame/game_context.h"

namespace tw::attic {

enum class Side { Left = -1, Right = 1 };

constexpr Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

/// Makes its object patrol: it walks while its context is not paused, and at an edge of its ground it tells the
/// listeners, or turns back if there are none.
class RLMovingObject : public Attachment {
public:
    struct Options {
        Side objectDir = Side::Right;  ///< where the picture faces at a positive scale, and where it first walks
        /// The side on which a point of the screen lies. Only the two turns towards something need it.
        std::function<Side(Vec2)> whichDir;
        // True while the object stands at that edge. Without a test there is no edge.
        std::function<bool()> isArrivedRightEdge;
        std::function<bool()> isArrivedLeftEdge;
    };

    static RLMovingObject& extend(GameContext& ctx, DisplayObject& object, Options options) {
        return object.attach<RLMovingObject>(ctx, std::move(options));
    }

    RLMovingObject(DisplayObject& object, GameContext& ctx, Options options);

    Listeners<void(Side)> enterEdge;
    Listeners<void(Side)> leaveEdge;
    /// After every step, with whether it is near an edge.
    Listeners<void(bool)> moving;

    /// Speeds are units a frame. A direction given here does not turn the picture.
    void move(double speed, std::optional<Side> dir = {});
    void noMove() { moveSpeed_ = 0; }
    void setMoveSpeed(double speed) { moveSpeed_ = speed; }
    double getMoveSpeed() const { return moveSpeed_; }
    Side getMoveDir() const { return moveDir_; }

    /// By default the other way. Ignored during a turn.
    void turnDir(std::optional<Side> dir = {});
    void turnDirToScreenPosition(Vec2 point) { turnDir(options_.whichDir(point)); }
    void turnDirToObject(const DisplayObject& other) { turnDirToScreenPosition(other.localToContent()); }

    bool isNearEdge() const { return isNearEdge_; }
    /// The edge that it reached last.
    std::optional<Side> nearWhichEdge() const { return nearWhichEdge_; }

    void onEnterEdge(Side edge);
    void onLeaveEdge(Side edge);
    void onMoving() { moving.emit(isNearEdge_); }

private:
    void onDetach() override { turnTransition_.cancel(); }
    void step();
    void checkEdges();

    Handle<GameContext> ctx_;
    Options options_;
    double moveSpeed_ = 0;
    Side moveDir_;
    Tween turnTransition_;
    bool isNearEdge_ = false;
    std::optional<Side> nearWhichEdge_;
};

}  // namespace tw::attic
