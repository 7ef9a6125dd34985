#pragma once

#include <optional>

#include "runtime/input/input.h"

namespace tw::graphics {

/// An object's hold on the one finger that it follows. Events that code makes up count as that finger's.
class Grip {
public:
    Grip(Input& input, DisplayObject& object) : input_(input), object_(object) {}

    void take(const TouchEvent& event) {
        finger_ = event.id;
        input_.setFocus(object_, event.id);
    }

    void release() {
        if (isFocused()) input_.clearFocus(*finger_);
        finger_.reset();
    }

    bool isHeld() const { return finger_.has_value(); }
    bool holds(const TouchEvent& event) const { return finger_ && (event.id == *finger_ || event.id == TouchId::None); }
    /// Whether the event is another finger's, while the held one is still down.
    bool isRival(const TouchEvent& event) const { return isFocused() && !holds(event); }

private:
    bool isFocused() const { return finger_ && input_.focusOf(*finger_) == &object_; }

    Input& input_;
    DisplayObject& object_;
    std::optional<TouchId> finger_;
};

}  // namespace tw::graphics
