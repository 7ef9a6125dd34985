/*
 * Moves a sprite along a bezier by means of a path node that exists only from a successful
 * preparation until the movement is stopped. The entry's properties become defaults, which are
 * applied to each new node. The setters change the node alone, so their effect ends when another
 * path is prepared. Relative movement is the one default that launch applies instead of the
 * preparation.
 */
#include "zonecraft/sprites/sprite_path.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/nodes/bezier.h"
#include "zonecraft/nodes/layer.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

namespace {

std::optional<PathOrientation> orientationNumbered(int number) {
    // The range test keeps the cast inside the enumeration. For any other number defaultsOf falls
    // back to None, while setPathMovementOrientation leaves the node as it was.
    if (number >= 0 && number <= static_cast<int>(PathOrientation::Y)) return static_cast<PathOrientation>(number);
    printLine(
        "ERROR: Path movement orientation can only be 0 - no orientation 1 - x orientation, 2 - y orientation: Yours "
        "is: {}",
        number);
    return std::nullopt;
}

SpritePath::Defaults defaultsOf(const ZCDictionary& properties) {
    const auto orientation = orientationNumbered(properties.wholeForKey("PathOrientation"));
    return {.manner = {.isCyclic = properties.boolForKey("PathIsCyclic"),
                       .restartOtherEnd = properties.boolForKey("PathOtherEnd"),
                       .flipX = properties.boolForKey("PathFlipX"),
                       .flipY = properties.boolForKey("PathFlipY"),
                       .axisOrientation = orientation.value_or(PathOrientation::None)},
            .speed = Seconds(properties.floatForKey("PathSpeed")),
            .startAtEndPoint = properties.wholeForKey("PathStartPoint") == 1,
            .relativeMove = properties.boolForKey("PathMoveDelta"),
            .startAtLaunch = properties.boolForKey("PathStartAtLaunch")};
}

const ZCBezier* bezierInAnyLevel(const ZCSettings& settings, std::string_view name) {
    // The first layer that knows the name wins, so a bezier of the same name in a later layer is
    // not reached.
    for (const ZCLayer* layer : settings.allZCMainLayers()) {
        if (const ZCBezier* bezier = layer->bezierWithUniqueName(name)) return bezier;
    }
    return nullptr;
}

}  // namespace

SpritePath::SpritePath(ZCSprite& sprite, const ZCDictionary* properties) : sprite_(sprite) {
    // Without properties the path name stays empty and startAtLaunch stays false, so launch does
    // nothing.
    if (!properties || properties->isEmpty()) return;
    pathName_ = properties->stringForKey("PathName");
    defaults = defaultsOf(*properties);
}

void SpritePath::prepareMovementOnPathWithUniqueName(const std::string& pathName) {
    if (pathName.empty()) return printLine("Invalid argument in prepareMovementOnPathWithUniqueName");
    const ZCBezier* bezier = bezierInAnyLevel(sprite_.levels().settings, pathName);
    // An unknown name returns before anything is changed: an earlier node goes on, and pathName_
    // still names its path.
    if (!bezier) {
        return printLine("UniqueName {} for path is not valid. Path movement is ignored on sprite {}", pathName,
                         sprite_.zcUniqueName);
    }
    pathName_ = pathName;
    node_ = std::make_unique<ZCPathNode>(bezier->zcPathPoints, sprite_);
    node_->manner = defaults.manner;
    node_->setSpeed(defaults.speed);
    node_->setStartAtEndPoint(defaults.startAtEndPoint);
    node_->paused = true;
}

void SpritePath::launch() {
    if (!pathName_.empty()) {
        prepareMovementOnPathWithUniqueName(pathName_);
        // Has to follow the preparation, because the setting goes to the node that was just made.
        // If the name was not found and there is no node, this and the start below do nothing.
        setPathMovementRelative(defaults.relativeMove);
    }
    if (defaults.startAtLaunch) startPathMovement();
}

void SpritePath::setPaused(bool paused) {
    if (node_) node_->paused = paused;
}

// The pointer to member lets the four flag setters of the header share one null check.
void SpritePath::set(bool Manner::* flag, bool on) {
    if (node_) node_->manner.*flag = on;
}

void SpritePath::restartPathMovement() {
    if (node_) node_->restart();
}

void SpritePath::setPathMovementSpeed(Seconds wholePath) {
    if (node_) node_->setSpeed(wholePath);
}

void SpritePath::setPathMovementStartPoint(int point) {
    // Tested before the node, so a wrong number is reported even when no path is prepared.
    if (point != 0 && point != 1) return printLine("Valid start path movement points are 0 and 1");
    if (node_) node_->setStartAtEndPoint(point == 1);
}

void SpritePath::setPathMovementOrientation(int orientation) {
    const auto valid = orientationNumbered(orientation);
    if (valid && node_) node_->manner.axisOrientation = *valid;
}

void SpritePath::setPathMovementRelative(bool relative) {
    if (node_) node_->setMoveUsingDelta(relative);
}

void SpritePath::setPathMovementHasEndedObserver(SpriteNotifications::Event::Listener listener) {
    // The listener belongs to the sprite's notifications, so it outlasts a node that is replaced
    // or stopped.
    endedObserver_ = sprite_.notifications.pathMovementHasEnded.add(std::move(listener));
}

void SpritePath::setAPathmovementHasChangedPointObserver(SpriteNotifications::Event::Listener listener) {
    changedPointObserver_ = sprite_.notifications.pathMovementHasChangedPoint.add(std::move(listener));
}

}  // namespace tw::zonecraft
