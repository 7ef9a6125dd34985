#include "ui/components/dials.h"

#include "frame/math/numbers.h"
#include "frame/math/points.h"

namespace tw::ui {
namespace {

constexpr double smallestKnobStep = 5;
constexpr Milliseconds shortestKnobTime = 17ms;
constexpr double steeringLimit = 70;
constexpr double steeringDeadZone = 0.11;

double angleAbout(const DisplayObject& base, const TouchEvent& event) {
    return angleOf(base.localToContent(), event.position);
}

}  // namespace

Joystick::Joystick(DisplayObject& target, App& app, Options options)
    : DragComponent(target, app, options.touchRegion), base_(options.base), radius_(options.radius) {
    require(base_, "a joystick needs a base");
    addIfGiven(onControl, std::move(options.onControl));
}

bool Joystick::began(const TouchEvent& event) {
    prevAngle_ = angleAbout(*base_, event);
    prevTime_ = event.time;
    return true;
}

void Joystick::moved(const TouchEvent& event, const TouchEvent&) {
    const double angle = angleAbout(*base_, event);
    const double step = angleTranslate(angle - prevAngle_);
    if (std::abs(step) < smallestKnobStep) return;

    prevAngle_ = angle;
    const Milliseconds elapsed = event.time - std::exchange(prevTime_, event.time);
    target().rotate(step);
    onControl.emit({.deltaAngle = step,
                    .deltaArcLength = toRadians(step) * radius_,
                    .deltaTime = elapsed > 0ms ? elapsed : shortestKnobTime});
}

Steer::Steer(DisplayObject& target, App& app, Options options)
    : DragComponent(target, app, options.touchRegion),
      base_(options.base ? options.base : Handle(target)),
      leftAngle_(options.initAngle - steeringLimit),
      rightAngle_(options.initAngle + steeringLimit) {
    addIfGiven(onControl, std::move(options.onControl));
}

void Steer::disable() {
    DragComponent::disable();
    springBack_.cancel();
}

bool Steer::began(const TouchEvent& event) {
    prevAngle_ = angleAbout(*base_, event);
    springBack_.cancel();
    return true;
}

void Steer::moved(const TouchEvent& event, const TouchEvent&) {
    const double angle = angleAbout(*base_, event);
    const double step = angleTranslate(angle - std::exchange(prevAngle_, angle));
    const double before = angleTranslate(target().rotation());
    const bool blocked = (before > rightAngle_ && step > 0) || (before < leftAngle_ && step < 0);
    if (!blocked) target().rotate(step);

    const double value = before / (leftAngle_ != 0 ? std::abs(leftAngle_) : steeringLimit);
    onControl.emit({.direction = sign(before), .value = std::abs(value) < steeringDeadZone ? 0 : value});
}

void Steer::ended(const TouchEvent&) {
    springBack_.cancel();
    springBack_ = app().engine.tweens.to(target(), {.time = 300ms, .rotation = 0, .easing = Easing::OutElastic});
    onControl.emit({});
}

}  // namespace tw::ui
