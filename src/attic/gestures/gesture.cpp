/*
 * Collects touch positions in one list and has it sorted into a gesture, when a finger lifts or at
 * each tick of the timer. A recognised stroke empties the list and adds one result. Pausing holds
 * back the touches only, while the timer keeps ticking.
 */
#include "attic/gestures/gesture.h"

#include "frame/display/groups.h"

namespace tw::attic {

Gesture::Gesture(App& app, Options options) : app_(app), options_(std::move(options)) {
    Engine& engine = app.engine;
    if (options_.openGestureTail) tail_ = engine.stage.add<GestureTail>(app);
    if (options_.isText) setText();
    if (options_.timerFlag) timer_ = engine.timers.every(500ms, [this] { sortStroke(); });
    touches_ = engine.input.touch.add([this](const TouchEvent& event) {
        if (!pause_) touch(event);
        return false;
    });
}

void Gesture::setText(std::optional<Vec2> position) {
    // A second call moves the label that is there and keeps its words.
    if (!textGest_) textGest_ = app_.engine.stage.add<Text>({.text = "Gesture:", .fontSize = 72, .color = {1, 0, 0}});
    textGest_->setPosition(position.value_or(app_.screen.center()));
}

void Gesture::Exit() {
    // Touches and timer stop first, so nothing refills the lists that are cleared next.
    touches_.disconnect();
    timer_.cancel();
    points_.clear();
    resultList_.clear();
    cleanGroup(textGest_);
    cleanGroup(tail_);
}

void Gesture::touch(const TouchEvent& event) {
    if (event.isOver()) {
        // A tap, or a stroke that was cancelled, keeps its points, and they join the next stroke.
        if (!options_.timerFlag && event.phase == TouchPhase::Ended) sortStroke();
        return;
    }
    points_.push_back(event.position);
    if (event.phase == TouchPhase::Began) {
        if (tail_) tail_->begin(event.position);
    } else {
        if (tail_) tail_->drawBezierTail(event.position);
        if (!options_.openGestureAudio.empty()) app_.sounds.playIfNotPlaying(options_.openGestureAudio);
    }
}

void Gesture::sortStroke() {
    const std::optional<GestureTag> tag = checkGesture(points_);
    // Fewer than two points make no stroke, so with the timer a lone point waits for a later tick.
    if (!tag) return;
    if (textGest_) textGest_->setText(fmt::format("Gesture: {}", wordOf(*tag)));
    points_.clear();
    resultList_.push_back(*tag);
}

}  // namespace tw::attic
