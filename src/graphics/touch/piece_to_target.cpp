/*
 * Lets a puzzle piece be dragged while the outlines show, and decides at the drop where it goes.
 * Over its own outline it turns dead, glides to the centre and lands, which detaches the handler
 * and counts the group down. Elsewhere it glides to the bottom of the screen and can be picked up
 * again.
 */
#include "graphics/touch/piece_to_target.h"

#include "frame/math/boxes.h"

namespace tw::graphics {
namespace {

constexpr Milliseconds glideTime = 200ms;

Vec2 inUnitsOf(const Group& group, Vec2 length) {
    return {length.x / group.xScale(), length.y / group.yScale()};
}

}  // namespace

PieceHandler::PieceHandler(DisplayObject& object, App& app, PuzzlePiece piece, EdgeGroup& edgeGroup,
                           Callback onAllPlaced)
    : DragHandler(object, app), piece_(std::move(piece)), edgeGroup_(edgeGroup), onAllPlaced_(std::move(onAllPlaced)) {
    onPress = [this](const TouchEvent&) { pickUp(); };
    onRelease = [this](const TouchEvent&) { drop(); };
}

bool PieceHandler::onTouch(const TouchEvent& event) {
    // A dead piece still answers true, so the touch is claimed but cannot disturb the glide.
    if (!isDead_) DragHandler::onTouch(event);
    return true;
}

void PieceHandler::follow(Vec2 movement) {
    object().translate(inUnitsOf(*object().parent(), movement));
}

void PieceHandler::pickUp() {
    app_.engine.tweens.cancel(*edgeGroup_);
    app_.engine.tweens.cancel(object());
    edgeGroup_->setAlpha(1);
}

void PieceHandler::drop() {
    edgeGroup_->setAlpha(0);
    const Vec2 point = object().localToContent();
    const Bounds& target = edgeGroup_->edgeByName.at(piece_.name).tiedBounds;
    isDead_ = target.contains(point);
    if (isDead_) return glideTo(target.center(), whileAlive([this] { land(); }));

    const Vec2 onScreen = clampBoxInToBox(Bounds::around(point, piece_.originalSize), app_.screen.bounds()).center;
    // Only x comes from the clamped box. With the bottom at 600 and a height of 80, the centre
    // goes to y 560.
    glideTo({onScreen.x, app_.screen.B - piece_.originalSize.height / 2});
}

void PieceHandler::land() {
    if (piece_.tiedEdge) piece_.tiedEdge->setVisible(false);
    detach();
    if (onPlaced) onPlaced();
    // The handle is tested after onPlaced has run, since that callback may remove things. The step
    // from 1 to 0 reports the end.
    if (edgeGroup_ && --edgeGroup_->count == 0 && onAllPlaced_) onAllPlaced_();
}

void PieceHandler::glideTo(Vec2 point, Callback onComplete) {
    const Group& parent = *object().parent();
    // The parent's position goes first, then its scale: x 300 under a parent at 100 with scale 2
    // becomes 100.
    const Vec2 local = inUnitsOf(parent, point - parent.position());
    app_.engine.tweens.to(object(),
                          {.time = glideTime, .x = local.x, .y = local.y, .onComplete = std::move(onComplete)});
}

}  // namespace tw::graphics
