#pragma once

#include <string>

#include "ui/components/component.h"

namespace tw::attic {

/// A knob that a finger drags up and down a track.
class Slider : public Group {
public:
    struct Options {
        std::string top;     ///< the knob's picture
        std::string bottom;  ///< the track's, which must be the taller
        ui::TouchCallback onPress;
        ui::TouchCallback onMove;
        ui::TouchCallback onRelease;
    };

    Slider(Parent parent, App& app, Options options);

    /// From 0 at the top to 1 at the bottom. It is 0 at first, although the knob starts in the middle.
    double value() const { return value_; }
    void setSliderValue(double percent);

private:
    bool touchKnob(const ManagedTouch& event);

    TouchManager& touchManager_;
    Options options_;
    Handle<Group> knob_;
    double travel_ = 0;
    double grip_ = 0;  ///< how far below the knob's middle the finger holds it
    double value_ = 0;
};

}  // namespace tw::attic
