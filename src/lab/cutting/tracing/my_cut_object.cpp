/*
 * A finger drags the scissors, their movement advances the drag dot along the outline, and a track
 * is drawn behind them. `prevP_` ties this together: it is set when a finger grabs the scissors,
 * and it is emptied by straying too far, letting go or finishing, after which the scissors stand
 * still until a new grab. At the end of the outline a short timer removes the scissors and
 * completes the cut.
 */
#include "lab/cutting/tracing/my_cut_object.h"

#include "frame/display/groups.h"

namespace tw::lab::tracing {
namespace {

constexpr double maxStray = 50;
/// How far behind the dot the scissors come to rest.
constexpr double restGap = 46;

}  // namespace

MyCutObject::MyCutObject(Parent parent, App& app, const Data& data) : CutObject(parent, app, data) {
    tiedOutLine->setVisible(false);
    addTouchReceiver();
}

void MyCutObject::addTouchReceiver() {
    tiedTouchDot = add<Scissor>(app_);
    tiedTouchDot->setPosition(tiedDragDot->position());
    app_.touchManager.registerHandler(*tiedTouchDot, *this,
                                      [this](const ManagedTouch& event) { return touchScissors(event); });
}

bool MyCutObject::touchScissors(const ManagedTouch& event) {
    if (event.phase == TouchPhase::Began) {
        // While one finger holds the scissors, the start of another touch is consumed without
        // effect.
        if (app_.touchManager.getActiveTouchesCount(*tiedTouchDot) == 0) grab(event);
    } else if (!event.isFocused) {
        return false;
    } else if (event.isOver()) {
        letGo(event.id);
    } else {
        follow(event.position);
    }
    return true;
}

void MyCutObject::grab(const TouchEvent& event) {
    finger_ = event.position;
    if (!isFinished_ && !stopsReceiveTouchEvent(*tiedDragDot)) {
        tiedThickEdge->setVisible(true);
        // Kept from the first grab on, in content coordinates, because the last stroke of the
        // track goes back to it.
        if (!firstPos_) firstPos_ = tiedDragDot->localToContent();
        prevP_ = tiedDragDot->position();
    }
    tiedTouchDot->startDrag();
    app_.touchManager.setFocus(*tiedTouchDot, event.id);
}

void MyCutObject::follow(Vec2 finger) {
    const Vec2 movement = contentToLocal(finger) - contentToLocal(std::exchange(finger_, finger));
    if (!prevP_) return tiedTouchDot->pauseCut();
    tiedTouchDot->translate(movement);
    leadDot(tiedTouchDot->position());
    // Asked again, because `leadDot` may just have emptied it.
    if (prevP_) drawTrack(tiedTouchDot->localToContent());
}

void MyCutObject::leadDot(Vec2 point) {
    if (stopsReceiveTouchEvent(*tiedDragDot)) return;
    // Skipped moves leave `prevP_` alone, so the first move that counts starts from the grab
    // point.
    if (startDelay > 0) {
        --startDelay;
        return;
    }
    // Replaced before `advance` is called, because reaching the end empties `prevP_` from within;
    // setting it afterwards would bring it back.
    const Vec2 from = *std::exchange(prevP_, point);
    if (const double stray = distance(from, tiedDragDot->position()); stray > maxStray) {
        prevP_.reset();
        app_.log.debug("Ooooout ---------> {}", stray);
    } else {
        tiedDragDot->advance(from, point);
    }
}

void MyCutObject::letGo(TouchId finger) {
    const Vec2 dot = tiedDragDot->position();
    const Vec2 back = painter->recordPos ? contentToLocal(*painter->recordPos) - dot : Vec2{};
    // Rests towards the last track point: with the dot at (100, 0) and that point at (90, 0), the
    // scissors go to (54, 0). Without a distance to scale they go onto the dot, which avoids
    // dividing by zero.
    tiedTouchDot->setPosition(back == Vec2{} ? dot : dot + back * (restGap / back.length()));
    tiedTouchDot->pauseCut();
    prevP_.reset();
    app_.touchManager.unsetFocus(finger);
}

void MyCutObject::drawTrack(Vec2 point) const {
    painter->drawTrack(*tiedEdgeCanvas, {.phase = TouchPhase::Moved, .position = point});
}

bool MyCutObject::checkFinished(OutlineWalk& walk) {
    if (!walk.isAtEnd()) return false;
    isFinished_ = true;
    prevP_.reset();
    drawTrack(*firstPos_);
    // By the time this fires the walk's `advance` has returned, so the dot is not removed during
    // it. Until then `isFinished_` keeps a new grab from starting a track.
    app_.engine.timers.after(100ms, whileAlive([this] {
                                 app_.touchManager.unregister(*tiedTouchDot, *this);
                                 tiedTouchDot->clear();
                                 painter->recordPos.reset();  // the next piece has no track yet
                                 if (manualShadow) manualShadow->removeSelf();
                                 complete();
                             }));
    return true;
}

CutImage& MyCutObject::createCutImage() {
    // Both outlines belong to the material's group, so they would not disappear with the piece.
    tiedEdgeView->setVisible(false);
    tiedThickEdge->setVisible(false);
    return CutObject::createCutImage();
}

}  // namespace tw::lab::tracing
