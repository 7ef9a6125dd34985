#pragma once

#include "frame/app.h"
#include "ui/direction.h"

namespace tw::editor {

/// A knob on a track, centred on its origin. Its value is 0 at the left or top and 1 at the other end.
class Slider : public Group {
public:
    struct Options {
        std::string top;     ///< the knob's image
        std::string bottom;  ///< the track's
        ui::Direction direction = ui::Direction::Horizontal;
        /// Of the area that takes the knob's touches. By default somewhat larger than its image.
        std::optional<Size> touchSize;
    };

    Slider(Parent parent, App& app, Options options);

    Listeners<void()> onPress;
    Listeners<void(double value)> onMove;
    Listeners<void()> onRelease;

    double value() const { return value_; }
    /// Places the knob, and reports that as a move. For a value past an end the knob stops at that end.
    void setSliderValue(double value);
    /// The same without the report.
    void setValue(double value);
    void reset() { setValue(0); }

private:
    bool touchKnob(const TouchEvent& event);

    Input& input_;
    ui::Direction direction_;
    Handle<Group> knob_;
    double travel_ = 0;
    double value_ = 0;
    std::optional<TouchId> finger_;
    double grabOffset_ = 0;
};

// Two plain sliders with a round knob, which start at 0.
Slider& createSlider(App& app, Group& parent);
Slider& createHorizontalSlider(App& app, Group& parent);

}  // namespace tw::editor
