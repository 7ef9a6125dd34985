/*
 * Turns the disk while a finger is down and stamps red dots along the finger's track into the
 * canvas. Touch events and frames both record marks, and a frame turns the disk before it draws a
 * curve through them. The newest mark survives each drawing, so that the next piece joins on.
 */
#include "lab/spinning/spin_disk.h"

#include "graphics/effects/shader.h"
#include "graphics/strokes/quadratic_curve.h"
#include "lab/spinning/plate.h"

namespace tw::lab {

void SpinDisk::init() {
    layPlate(app_, *this);
    counter_ = rotation();
    app_.engine.enterFrame.add(*this, [this] { enterFrame(); });
    app_.touchRecord.addTableListener(*this, *this, [this](const TouchEvent& event) {
        onTouch(event);
        return true;
    });
}

void SpinDisk::rotate(double degrees) {
    Snapshot::rotate(degrees);
    counter_ = rotation();
}

void SpinDisk::onTouch(const TouchEvent& event) {
    hasMoved_ = event.phase == TouchPhase::Moved;
    if (!hasMoved_) speed_ = 0;
    if (event.isOver()) {
        finger_.reset();
        drawMarks();
        marks_.clear();
        return;
    }
    // Held, so that a finger that lifts beside the disk still ends its stroke.
    app_.engine.input.setFocus(*this, event.id);
    finger_ = event.position;
    record();
}

void SpinDisk::enterFrame() {
    // Read and cleared in one go: a finger that moved was already recorded by `onTouch`, and a
    // resting one gets its mark below.
    const bool hasMoved = std::exchange(hasMoved_, false);
    if (!finger_) return;
    // At speed 3 the counter goes from 0 to 3 and leaves three marks; `rotate` then turns by 6 and
    // sets the counter to the rotation.
    for (int step = 0; step < speed_; ++step) {
        ++counter_;
        record();
    }
    if (!hasMoved) record();
    rotate(2 * speed_);
    drawMarks();
}

void SpinDisk::drawMarks() {
    constexpr double approximationScale = 50;
    if (marks_.size() < 3) return;
    for (Mark& mark : marks_) mark.point = mark.point.rotated(counter_ - mark.counter);

    // Start, middle and end of the chain: of five marks the middle is index 2, of four it is index
    // 1.
    const graphics::QuadraticCurve curve{marks_.front().point, marks_[(marks_.size() - 1) / 2].point,
                                         marks_.back().point};
    for (const Vec2 point : curve.flatten(approximationScale)) {
        app_.service<graphics::Shader>().newCircle(canvas(), point, 4, 0.5).setFillColor({1, 0, 0});
    }
    marks_.erase(marks_.begin(), marks_.end() - 1);
    invalidateCanvas();
}

}  // namespace tw::lab
