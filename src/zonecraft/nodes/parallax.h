#pragma once

#include <string>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/base/handle.h"
#include "runtime/base/units.h"

namespace tw::zonecraft {

class ZCDictionary;
class ZCSprite;
class ZonecraftLoader;

/// Moves sprites each by its own ratio: steadily, wrapping those that leave the screen around to the far side, or
/// after a scroll position that a caller sets. Its loader owns it.
class ZCParallaxNode : public Tracked {
public:
    /// The numbers are the documents'. Any other moves right and down, and never wraps.
    enum class Direction { Right, Left, Down, Up };

    /// Moves its sprites from the second frame on.
    ZCParallaxNode(const ZCDictionary& entry, ZonecraftLoader& loader);

    const std::string zcUniqueName;
    const bool isContinuous;
    const Direction direction;

    void addChild(ZCSprite& sprite, Vec2 ratio);
    /// The sprite stays where it is.
    void removeChild(const ZCSprite& sprite);
    std::vector<ZCSprite*> spritesInNode() const;

    /// Content units a second, before the ratios.
    double speed() const { return speed_; }
    /// Of a continuous node only.
    void setSpeed(double speed);
    /// Of the other kind only.
    void setPosition(Vec2 position);
    /// Moves a sprite by minus `offset` in a continuous node, and to `position` in the other kind.
    void setPositionOnPointNode(Vec2 position, ZCSprite& sprite, Vec2 offset) const;
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    /// The size of the box around a turned rectangle.
    static Size getBounds(Size size, double radians);

    /// Destroys it at once.
    void removeSelf();

private:
    struct Point {
        Handle<ZCSprite> displaySprite;
        Vec2 ratio;
    };

    /// The screens along one axis between which the sprites go round, counted from the visible one.
    struct Ring {
        double screenLength = 0;
        int before = 0;
        int after = 0;

        void widenTo(double coordinate);
        /// Where a sprite that has left the screen comes back; absent while it has not.
        std::optional<double> wrapped(double centre, double extent, bool backwards) const;
    };

    bool movesBackwards() const { return direction == Direction::Left || direction == Direction::Up; }
    void enterFrame();
    /// Whether it wrapped.
    bool repositionPoint(ZCSprite& sprite) const;

    ZonecraftLoader& loader_;
    double speed_;
    Vec2 position_;
    Vec2 lastPosition_;
    Ring across_;
    Ring down_;
    std::vector<Point> points_;
    bool paused_ = false;
    bool seenFrame_ = false;
};

}  // namespace tw::zonecraft
