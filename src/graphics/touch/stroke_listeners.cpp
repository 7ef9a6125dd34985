/*
 * Turns touches into dabs through the callbacks of a Drawing. The base listener holds one finger,
 * starts the stroke, dabs at the press and leaves later moves to moveTo(), where the two
 * subclasses differ: one asks its DabStroke for the points, the other spaces them along straight
 * lines. Each batch of dabs ends with one invalidate.
 */
#include "graphics/touch/stroke_listeners.h"

#include "frame/display/groups.h"
#include "graphics/strokes/quadratic_curve.h"

namespace tw::graphics {
namespace {

constexpr double flatteningScale = 200;

/// `count` points on the way from `from` to `towards`, the first of them one `spacing` along.
std::vector<Vec2> stepsTowards(Vec2 from, Vec2 towards, double spacing, double count) {
    std::vector<Vec2> points;
    // From x 0 towards x 10 with spacing 2 and count 3, this gives 2, 4 and 6. A count below 1
    // gives no points, so two equal ends do no harm as long as the count is 0.
    for (int i = 1; i <= count; ++i) points.push_back(lerp(from, towards, i * spacing / distance(from, towards)));
    return points;
}

}  // namespace

bool StrokeListener::onTouch(const TouchEvent& event) {
    if (!canDraw) return false;
    if (grip_.isRival(event)) return true;

    if (event.isOver()) {
        grip_.release();
        lockOtherCanvases(false);
        if (drawing.onEnd) drawing.onEnd();
        return true;
    }
    // A finger that slides on without a press here also starts a stroke, but gets no dab of its
    // own and locks no canvases.
    if (event.phase == TouchPhase::Began || !grip_.holds(event)) {
        grip_.take(event);
        start(event);
    }
    if (event.phase == TouchPhase::Began) {
        dabAll({event.position});
        lockOtherCanvases(true);
    } else {
        moveTo(event.position);
    }
    return true;
}

void StrokeListener::dabAll(const std::vector<Vec2>& points) const {
    for (const Vec2 point : points) drawing.onDrawEvent(point);
    drawing.invalidate();
}

void StrokeListener::lockOtherCanvases(bool locked) const {
    for (const auto& canvas : drawing.canvasList) {
        if (canvas) setStopReceiveTouchEvent(*canvas, locked);
    }
    // Comes after the loop, so that tiedCanvas stays open to touches even if canvasList holds it
    // too.
    if (drawing.tiedCanvas) setStopReceiveTouchEvent(*drawing.tiedCanvas, false);
}

bool SmoothedStrokeListener::onTouch(const TouchEvent& event) {
    StrokeListener::onTouch(event);
    // The base has released the grip by now if the touch is over, so this is where the stroke
    // ends.
    if (!grip_.isHeld()) stroke.end();
    return false;
}

void SmoothedStrokeListener::moveTo(Vec2 point) {
    const auto dabs = stroke.moveTo(point, drawing.getBrushSize());
    if (dabs.empty()) return;
    if (drawing.onMove) drawing.onMove();
    dabAll(dabs);
}

void SmoothedStrokeListener::quadraticBezier1(Vec2 controlP, Vec2 endP) {
    app_.log.debug("pm:{}", flatteningScale);
    const QuadraticCurve curve{stroke.lastP.value_or(controlP), controlP, endP};
    stroke.lastP = endP;
    dabAll(curve.flatten(flatteningScale));
}

void SmoothedStrokeListener::interpolation(Vec2 pA, Vec2 pB) {
    pointA = pA;
    for (const Vec2 point : stepsTowards(pA, pB, 1, std::floor(dabsPerUnit * distance(pA, pB)))) {
        dabAll({point});
        pointA = point;
    }
}

void SpacedStrokeListener::moveTo(Vec2 point) {
    if (drawing.onMove) drawing.onMove();
    // The first move runs from the point to itself. That yields no dabs and only sets lastP_ for
    // the next move.
    interpolation(lastP_.value_or(point), point);
}

Vec2 SpacedStrokeListener::interpolation(Vec2 pA, Vec2 pB) {
    const double length = distance(pA, pB);
    const double spacing = dabSpacing * drawing.getBrushSize();
    const double unitSteps = std::ceil(dabsPerUnit * length);
    // A fine brush takes fewer, shorter steps, and so trails behind the finger.
    const bool isFine = spacing <= 0 || unitSteps < std::floor(length / spacing);
    // The coarse branch may step past pB: length 10 with spacing 3 gives a count of 4, the last
    // dab at 12.
    const auto dabs = isFine ? stepsTowards(pA, pB, 1, unitSteps)
                             : stepsTowards(pA, pB, spacing, std::floor((length - 1) / spacing) + 1);
    dabAll(dabs);
    // Keeping the last dab rather than pB carries the uncovered rest into the next move. A move
    // too short for a dab leaves the start where it was.
    lastP_ = dabs.empty() ? pA : dabs.back();
    return *lastP_;
}

}  // namespace tw::graphics
