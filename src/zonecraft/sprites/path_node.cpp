/*
 * Moves a sprite along its points by adding, each frame, the difference between the new and the
 * previous place on the path. A frame places the sprite, turns it, handles a cyclic end, and only
 * then announces points and ends, because a listener may remove the node.
 */
#include "zonecraft/sprites/path_node.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

namespace {

constexpr double arrivalDistance = 0.001;

}  // namespace

ZCPathNode::ZCPathNode(std::vector<Vec2> points, ZCSprite& sprite)
    : sprite_(sprite), points_(std::move(points)), initialAngle_(sprite.rotation()) {
    sprite.levels().engine.enterFrame.add(*this, [this] { enterFrame(); });
}

// With 5 points, 0.2 seconds give 4 steps of 0.05. The lower bound of 1 avoids dividing by zero
// for a single point.
void ZCPathNode::setSpeed(Seconds speed) {
    speed_ = speed;
    interval_ = speed / std::max(pointCount() - 1, 1);
}

void ZCPathNode::setStartAtEndPoint(bool atEnd) {
    if (atEnd && !startAtEndPoint_) std::ranges::reverse(points_);
    startAtEndPoint_ = atEnd;
}

void ZCPathNode::setMoveUsingDelta(bool relative) {
    moveWithDelta_ = relative;
    if (relative || points_.empty()) return;
    sprite_.setPosition(point(1));
    prevPathPosition_ = point(1);
}

// prevPathPosition_ is kept, so the next unpaused frame moves the sprite by the whole way back to
// the first point.
void ZCPathNode::restart() {
    currentPoint_ = 1;
    elapsed_ = {};
}

std::optional<double> ZCPathNode::rotationDegreeFromPoint(Vec2 from, Vec2 to) {
    if (from == to) return std::nullopt;
    const Vec2 back = from - to;
    // From (0, 0) to (10, 0) the arctangent is 0 and the result -90. A vertical step divides by
    // zero, which yields an infinity and so a right angle; equal points would give no number,
    // hence the check above.
    return toDegrees(std::atan(back.y / back.x)) + (to.x < from.x ? 90 : -90);
}

void ZCPathNode::enterFrame() {
    const Seconds now = sprite_.levels().engine.clock.now();
    // The time is noted while paused too, so a pause does not carry the sprite forward.
    const Seconds passed = now - std::exchange(lastFrame_, now).value_or(now);
    if (!paused && !points_.empty()) advance(passed);
}

void ZCPathNode::advance(Seconds passed) {
    const bool atEnd = currentPoint_ == pointCount();
    const Vec2 start = point(currentPoint_);
    const Vec2 end = atEnd ? start : point(currentPoint_ + 1);
    const Vec2 reached = lerp(start, end, interval_.count() > 0 ? std::min(1.0, elapsed_ / interval_) : 1);
    sprite_.translate(reached - std::exchange(prevPathPosition_, reached).value_or(point(1)));
    faceAlongPath();
    // atEnd keeps its value from before the turn, so the end is still announced below.
    if (atEnd && manner.isCyclic) turnAround();

    if (distance(reached, end) < arrivalDistance && currentPoint_ < pointCount()) {
        elapsed_ = {};
        ++currentPoint_;
        if (!sprite_.announce(*this, &SpriteNotifications::pathMovementHasChangedPoint)) return;
    }
    elapsed_ += passed;
    if (!atEnd || !sprite_.announce(*this, &SpriteNotifications::pathMovementHasEnded)) return;
    if (!manner.isCyclic) paused = true;
}

std::optional<double> ZCPathNode::heading() const {
    if (pointCount() == 1) return initialAngle_ - 90;
    // On the last point the direction of the last step is kept.
    const int from = std::min(currentPoint_, pointCount() - 1);
    return rotationDegreeFromPoint(point(from), point(from + 1));
}

void ZCPathNode::faceAlongPath() {
    const auto direction = heading();
    if (!direction || manner.axisOrientation == PathOrientation::None) return;
    const double rotation = *direction + (manner.axisOrientation == PathOrientation::X ? 90 : 0);
    sprite_.setRotation(rotation > 360 ? rotation - 360 : rotation);
}

void ZCPathNode::turnAround() {
    // Reversed, the list starts where the sprite stands, so it travels back. Otherwise the next
    // difference leads from the last point to the first, which is the jump.
    if (!manner.restartOtherEnd) std::ranges::reverse(points_);
    sprite_.scaleBy({manner.flipX ? -1.0 : 1.0, manner.flipY ? -1.0 : 1.0});
    // The first point is then passed in this same frame.
    currentPoint_ = 0;
}

}  // namespace tw::zonecraft
