/*
 * Turns the way of one finger along one axis into a value from 0 to 1. The sizes of the two
 * pictures give the length of the knob's way, and touchKnob() follows a finger from press to
 * release and tells the listeners. Setting the value through setSliderValue() tells the move
 * listeners too, while setValue() only moves the knob.
 */
#include "editor/scaling/slider.h"

#include "frame/settings/assets.h"

namespace tw::editor {
namespace {

constexpr Size touchMargin{60, 80};  // design units, both sides together
constexpr Size plainTouchSize{150, 150};

}  // namespace

Slider::Slider(Parent parent, App& app, Options options)
    : Group(parent), input_(app.engine.input), direction_(options.direction) {
    const Size track = app.images.newImageRect(*this, options.bottom).size();
    knob_ = add<Group>();
    const Size knob = app.images.newImageRect(*knob_, options.top).size();
    knob_->add<TouchArea>(options.touchSize.value_or(
        Size{knob.width + app.screen.ppi(touchMargin.width), knob.height + app.screen.ppi(touchMargin.height)}));

    // The knob may hang over each end of the track by a quarter of its length. With a track of 300
    // and a knob of 80 the travel is 260, so the knob's middle runs from -130 to 130.
    travel_ = along(direction_, track) - along(direction_, knob) / 2;
    reset();
    app.touchRecord.addFunctionListener(*knob_, [this](const TouchEvent& event) { return touchKnob(event); });
}

void Slider::setSliderValue(double value) {
    setValue(value);
    onMove.emit(value);
}

void Slider::setValue(double value) {
    value_ = value;
    // Only the position is clamped, and value_ keeps what was given. A value of 0.5 is the middle
    // of the track.
    knob_->setPosition(stride(direction_, (std::clamp(value, 0.0, 1.0) - 0.5) * travel_));
}

bool Slider::touchKnob(const TouchEvent& event) {
    const double touched = along(direction_, contentToLocal(event.position));
    if (event.phase == TouchPhase::Began) {
        // A second finger is swallowed and does not take the knob from the first.
        if (finger_) return true;
        finger_ = event.id;
        input_.setFocus(*knob_, event.id);
        // Without this offset the knob's middle would jump to the finger. With a travel of 260, a
        // knob dragged to 65 past the middle gives 0.5 + 65 / 260 = 0.75.
        grabOffset_ = touched - along(direction_, knob_->position());
        onPress.emit();
        return true;
    }
    // An event without an id counts as the holding finger's.
    if (!finger_ || (event.id != finger_ && event.id != TouchId::None)) return false;

    if (event.isOver()) {
        // The finger is forgotten before the listeners hear of the release.
        input_.clearFocus(*std::exchange(finger_, std::nullopt));
        onRelease.emit();
    } else if (const double value = std::clamp(0.5 + (touched - grabOffset_) / travel_, 0.0, 1.0); value != value_) {
        setSliderValue(value);
    }
    return true;
}

Slider& createSlider(App& app, Group& parent) {
    return parent.add<Slider>(app, {.top = image("/scene/draw/brs.png"),
                                    .bottom = image("/scene/draw/brsBase.png"),
                                    .direction = ui::Direction::Vertical,
                                    .touchSize = plainTouchSize});
}

Slider& createHorizontalSlider(App& app, Group& parent) {
    return parent.add<Slider>(app, {.top = image("/scene/draw/brs_h.png"),
                                    .bottom = image("/scene/draw/brsBase_h.png"),
                                    .touchSize = plainTouchSize});
}

}  // namespace tw::editor
