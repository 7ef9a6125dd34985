#include "ui/components/sliders.h"

namespace tw::ui {

Slider::Slider(DisplayObject& target, App& app, Options options) : DragComponent(target, app) {
    require(options.region, "Component slider-> Param region is missing!");
    region_ = *options.region;
    require(region_.width() >= 0 && region_.height() >= 0, "a slider's region is inside out");
    addIfGiven(onControl, std::move(options.onControl));
}

void Slider::disable() {
    DragComponent::disable();
    onControl.clear();
}

void Slider::moved(const TouchEvent& event, const TouchEvent& previous) {
    const Vec2 from = target().position();
    const Vec2 wanted = from + travel(previous, event);
    const Vec2 to{std::clamp(wanted.x, region_.xMin, region_.xMax), std::clamp(wanted.y, region_.yMin, region_.yMax)};
    target().setPosition(to);

    const double length = along(direction(), region_.size());
    report({.value = length > 0 ? (along(direction(), to) - leadingEdge(direction(), region_)) / length : 0,
            .deltaDistance = along(direction(), to - from),
            .deltaTime = event.time - previous.time});
}

SliderStick::SliderStick(DisplayObject& target, App& app, Options options)
    : Slider(target, app, {options.region, std::move(options.onControl)}), level_(options.level) {
    require(level_ > 0, "a stepped slider needs at least one step");
}

void SliderStick::disable() {
    Slider::disable();
    glide_.cancel();
}

void SliderStick::report(SliderControl control) {
    control.level = static_cast<int>(roundHalfUp(control.value * level_));
    control.value = static_cast<double>(control.level) / level_;
    if (std::exchange(currentLevel_, control.level) != control.level) Slider::report(control);
}

void SliderStick::ended(const TouchEvent&) {
    const double unit = along(direction(), region().size()) / level_;
    TweenOptions glide{.time = 300ms, .easing = Easing::OutElastic};
    coordinate(glide, direction()) = leadingEdge(direction(), region()) + currentLevel_ * unit;
    glide_.cancel();
    glide_ = app().engine.tweens.to(target(), std::move(glide));
}

}  // namespace tw::ui
