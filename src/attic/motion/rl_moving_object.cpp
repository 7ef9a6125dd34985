/*
 * Walks an object sideways frame by frame. Each step first runs the edge check, which may call
 * listeners or start a turn, and then translates by speed times direction. A turn switches the
 * direction at once and the picture by a tween; later steps wait until that tween is over.
 */
#include "attic/motion/rl_moving_object.h"

namespace tw::attic {

RLMovingObject::RLMovingObject(DisplayObject& object, GameContext& ctx, Options options)
    : Attachment(object), ctx_(ctx), options_(std::move(options)), moveDir_(options_.objectDir) {
    ctx.app.engine.enterFrame.add(*this, [this] { step(); });
}

void RLMovingObject::move(double speed, std::optional<Side> dir) {
    moveSpeed_ = speed;
    moveDir_ = dir.value_or(moveDir_);
}

void RLMovingObject::turnDir(std::optional<Side> dir) {
    // An empty `dir` equals neither side, so a call without one goes on and turns.
    if (turnTransition_.isActive() || dir == moveDir_) return;
    const double size = std::abs(object().xScale());
    require(size != 0, "an object without width cannot turn");
    moveDir_ = opposite(moveDir_);
    turnTransition_ =
        ctx_->transMgr.add(object(), {.time = 200ms, .xScale = moveDir_ == options_.objectDir ? size : -size});
}

void RLMovingObject::onEnterEdge(Side edge) {
    nearWhichEdge_ = edge;
    isNearEdge_ = true;
    if (enterEdge.empty()) {
        turnDir(opposite(edge));
    } else {
        enterEdge.emit(edge);
    }
}

void RLMovingObject::onLeaveEdge(Side edge) {
    isNearEdge_ = false;
    leaveEdge.emit(edge);
}

void RLMovingObject::step() {
    if (!ctx_ || ctx_->paused || moveSpeed_ <= 0 || turnTransition_.isActive()) return;
    checkEdges();
    // A listener called by the edge check may have removed the object.
    if (object().isRemoved()) return;
    object().translate({moveSpeed_ * static_cast<int>(moveDir_), 0});
    onMoving();
}

void RLMovingObject::checkEdges() {
    // It reaches the edge ahead, and leaves the one behind.
    const Side edge = isNearEdge_ ? opposite(moveDir_) : moveDir_;
    const auto& isArrived = edge == Side::Right ? options_.isArrivedRightEdge : options_.isArrivedLeftEdge;
    // Walking right, the right test is asked until it holds. After turning left the same test is
    // asked until it fails.
    if (!isArrived || isArrived() == isNearEdge_) return;
    if (isNearEdge_) {
        onLeaveEdge(edge);
    } else {
        onEnterEdge(edge);
    }
}

}  // namespace tw::attic
