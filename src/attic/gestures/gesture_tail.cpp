/*
 * Draws the trail by moving a ring of ready-made circles, so no object is created while a finger
 * moves. `begin` must come first, as it sets both positions that the draw methods continue from.
 * Each mark placed starts its own fade.
 */
#include "attic/gestures/gesture_tail.h"

#include "attic/curves/bezier.h"
#include "frame/display/colors.h"
#include "runtime/display/shapes.h"

namespace tw::attic {
namespace {

constexpr int markCount = 200;
constexpr double markRadius = 24;
constexpr std::array colorChange{"#e49163ff", "#ffd400ff", "#feba43ff", "#92b95fff", "#82ceebff",
                                 "#009eddff", "#6579c4ff", "#ea5c78ff", "#db4529ff"};

}  // namespace

GestureTail::GestureTail(Parent parent, App& app) : Group(parent), engine_(app.engine) {
    for (int i = 0; i < markCount; ++i) add<Circle>(markRadius).setAlpha(0);
}

void GestureTail::begin(Vec2 touch) {
    prevPos_ = currPos_ = touch;
    for (Circle* mark : childrenOf<Circle>()) mark->setFillColor(hexColor(engine_.random.pick(colorChange)));
}

void GestureTail::drawBezierTail(Vec2 touch) {
    constexpr double leastMove = 4;
    constexpr double spacing = 10;
    constexpr int stepsOnTheSpot = 10;
    if (std::abs(touch.x - currPos_.x) <= leastMove && std::abs(touch.y - currPos_.y) <= leastMove) return;

    // The curve ends halfway to the touch and bends towards the previous one, so successive curves
    // join without a corner.
    const Vec2 end = lerp(currPos_, touch, 0.5);
    const double length = distance(prevPos_, end);
    // A length of 45 gives 5 + 1 = 6 steps and 7 marks, the last at 7/6 of the curve. The length
    // is 0 when the finger doubles back, though the curve may still go out and return.
    const int steps = length == 0 ? stepsOnTheSpot : static_cast<int>(std::ceil(length / spacing)) + 1;
    // One step past the end, towards the finger.
    for (int i = 1; i <= steps + 1; ++i) {
        placeMark(pointOnBezier({prevPos_, currPos_, end}, static_cast<double>(i) / steps));
    }
    prevPos_ = end;
    currPos_ = touch;
}

void GestureTail::drawTail(Vec2 touch) {
    constexpr double leastGap = 8;
    constexpr double spacing = 2;
    if (distance(prevPos_, std::exchange(currPos_, touch)) <= leastGap) return;

    const Vec2 from = prevPos_;
    const double length = distance(from, touch);
    for (int i = 1; i * spacing <= length; ++i) {
        // Over a gap of 9 the marks fall at 2, 4, 6 and 8, and the trail ends at 8, leaving 1 for
        // the next call.
        prevPos_ = lerp(from, touch, i * spacing / length);
        placeMark(prevPos_);
    }
}

void GestureTail::placeMark(Vec2 position) {
    DisplayObject& mark = child(jetIdx_);
    jetIdx_ = (jetIdx_ + 1) % numChildren();
    // A mark that comes round again may still be fading, and its old tween would work against the
    // new values.
    engine_.tweens.cancel(mark);
    mark.setPosition(position);
    mark.setScale(1);
    mark.setAlpha(0.8);
    engine_.tweens.to(mark, {.time = 300ms, .scale = 0.1, .alpha = 0});
}

}  // namespace tw::attic
