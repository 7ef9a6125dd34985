/*
 * Scrolls a set of sprites on every frame, each scaled by its own ratio. A continuous node derives
 * the scroll from its speed and direction, and wraps sprites that have left the screen. The other
 * kind uses the change in a stored position since the last frame it handled. Sprites are held by
 * handle, so destroyed ones are passed over.
 */
#include "zonecraft/nodes/parallax.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/loader/loader.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

void ZCParallaxNode::Ring::widenTo(double coordinate) {
    // A sprite at 960 with a screen length of 480 is on screen 2, which raises after to at least
    // 3. The range only grows; removing a sprite does not narrow it.
    const int screen = zc_toInt(coordinate / screenLength);
    before = std::min(before, screen - 1);
    after = std::max(after, screen + 1);
}

std::optional<double> ZCParallaxNode::Ring::wrapped(double centre, double extent, bool backwards) const {
    // The sprite must be wholly outside. With length 480 and extent 100, a centre of -50 moving
    // backwards and after at 3 gives -50 + 1440 = 1390. Moving forwards, a centre of 530 and
    // before at -1 gives 530 - 960 = -430.
    if (backwards && centre + extent / 2 <= 0) return centre + screenLength * after;
    if (!backwards && centre - extent / 2 >= screenLength) return centre + screenLength * (before - 1);
    return std::nullopt;
}

ZCParallaxNode::ZCParallaxNode(const ZCDictionary& entry, ZonecraftLoader& loader)
    : zcUniqueName(entry.stringForKey("UniqueName")),
      isContinuous(entry.boolForKey("ContinuousScrolling")),
      direction(static_cast<Direction>(entry.wholeForKey("Direction"))),
      loader_(loader),
      speed_(isContinuous ? entry.floatForKey("Speed") : 1) {
    Engine& engine = loader.levels().engine;
    across_ = {.screenLength = engine.viewport.content.width, .after = 1};
    down_ = {.screenLength = engine.viewport.content.height};
    for (const ZCDictionary* member : entry.dictsForKey("Sprites")) {
        // Names that the loader cannot find are left out, so the sprites must exist before this
        // node is made.
        if (ZCSprite* sprite = loader.spriteWithUniqueName(member->stringForKey("SpriteName"))) {
            addChild(*sprite, {member->floatForKey("RatioX"), member->floatForKey("RatioY")});
        }
    }
    engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void ZCParallaxNode::addChild(ZCSprite& sprite, Vec2 ratio) {
    points_.push_back({sprite, ratio});
    sprite.zcParallaxNode = this;
    // The rings widen by where the sprite stands now, so place it before adding it.
    across_.widenTo(sprite.x());
    down_.widenTo(sprite.y());
}

void ZCParallaxNode::removeChild(const ZCSprite& sprite) {
    const auto found = std::ranges::find_if(points_, [&](const Point& each) { return each.displaySprite == &sprite; });
    if (found != points_.end()) points_.erase(found);
}

std::vector<ZCSprite*> ZCParallaxNode::spritesInNode() const {
    std::vector<ZCSprite*> sprites;
    for (const Point& point : points_) {
        if (point.displaySprite) sprites.push_back(point.displaySprite.get());
    }
    return sprites;
}

void ZCParallaxNode::setSpeed(double speed) {
    // Negative speeds become 0, since the direction alone decides which way the sprites go.
    if (isContinuous) speed_ = std::max(speed, 0.0);
}

void ZCParallaxNode::setPosition(Vec2 position) {
    // Only stored: the sprites follow on the next frame that is handled.
    if (!isContinuous) position_ = position;
}

void ZCParallaxNode::setPositionOnPointNode(Vec2 position, ZCSprite& sprite, Vec2 offset) const {
    sprite.setPosition(isContinuous ? sprite.position() - offset : position);
}

Size ZCParallaxNode::getBounds(Size size, double radians) {
    return Transform::of({}, toDegrees(radians)).apply(Bounds::around({}, size)).size();
}

void ZCParallaxNode::removeSelf() {
    loader_.destroyParallax(*this);
}

void ZCParallaxNode::enterFrame() {
    // The first call only marks the frame as seen. A pause returns before lastPosition_ is
    // updated, so position changes made meanwhile are applied together on resuming.
    if (!std::exchange(seenFrame_, true) || paused_) return;
    const double stride = (movesBackwards() ? -speed_ : speed_) * Seconds(stepTime).count();
    // Moving the position from 100 to 130 scrolls by 30, and a sprite with ratio 0.5 moves 15.
    const Vec2 scroll = isContinuous ? Vec2{stride, stride} : position_ - std::exchange(lastPosition_, position_);

    // A listener may change the list, or remove this node.
    const Handle self(this);
    // The loop runs over a copy, so a sprite that a listener takes off the list still moves this
    // frame.
    for (const auto& [sprite, ratio] : std::vector(points_)) {
        if (!sprite) continue;
        sprite->translate({ratio.x * scroll.x, ratio.y * scroll.y});
        if (!isContinuous || !repositionPoint(*sprite)) continue;
        loader_.levels().notifications.parallaxSpriteMovedBack.emit(*this, *sprite);
        if (!self) return;
    }
}

bool ZCParallaxNode::repositionPoint(ZCSprite& sprite) const {
    // The turned box is measured, so a 100 by 20 sprite at 90 degrees counts as 20 wide.
    const Size extent = getBounds(sprite.contentBounds().size(), toRadians(sprite.rotation()));
    if (direction == Direction::Left || direction == Direction::Right) {
        const auto x = across_.wrapped(sprite.x(), extent.width, movesBackwards());
        if (x) sprite.setX(*x);
        return x.has_value();
    }
    if (direction != Direction::Up && direction != Direction::Down) return false;
    const auto y = down_.wrapped(sprite.y(), extent.height, movesBackwards());
    if (y) sprite.setY(*y);
    return y.has_value();
}

}  // namespace tw::zonecraft
