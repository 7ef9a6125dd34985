/*
 * Makes a vertical slider whose value runs from 0 at the top of its track to 1 at the bottom. A
 * press takes the touch focus for the knob, moves under that focus become values through
 * setSliderValue, and the end of the touch gives the focus up.
 */
#include "attic/widgets/slider.h"

#include "runtime/display/touch_area.h"

namespace tw::attic {

Slider::Slider(Parent parent, App& app, Options options)
    : Group(parent), touchManager_(app.touchManager), options_(std::move(options)) {
    constexpr Size touchMargin{60, 80};
    const Size knobSize = app.images.sizeOf(options_.top);
    // A track of 300 and a knob of 50 leave a travel of 250: the knob's y runs from -125 to 125,
    // and its edges stop at the track's ends.
    travel_ = app.images.newImageRect(*this, options_.bottom).height() - knobSize.height;
    require(travel_ > 0, "a slider's track must be taller than its knob");

    knob_ = add<Group>();
    knob_->add<TouchArea>(Size{knobSize.width + touchMargin.width, knobSize.height + touchMargin.height});
    app.images.newImageRect(*knob_, options_.top);
    touchManager_.registerHandler(*knob_, *this, [this](const ManagedTouch& event) { return touchKnob(event); });
}

// Neither limits the value nor calls onMove; touchKnob does both itself.
void Slider::setSliderValue(double percent) {
    value_ = percent;
    knob_->setY((percent - 0.5) * travel_);
}

bool Slider::touchKnob(const ManagedTouch& event) {
    const double fingerY = contentToLocal(event.position).y;
    if (event.phase == TouchPhase::Began) {
        touchManager_.setFocus(*knob_, event.id);
        // Keeps the distance between finger and knob, so that the knob does not jump to the finger
        // at the first move.
        grip_ = fingerY - knob_->y();
        if (options_.onPress) options_.onPress(event);
    } else if (!event.isFocused) {
        return false;
    } else if (event.phase == TouchPhase::Moved) {
        setSliderValue(std::clamp(0.5 + (fingerY - grip_) / travel_, 0.0, 1.0));
        if (options_.onMove) options_.onMove(event);
    } else {
        touchManager_.unsetFocus(event.id);
        if (options_.onRelease) options_.onRelease(event);
    }
    return true;
}

}  // namespace tw::attic
