#pragma once

#include "runtime/display/display_object.h"

namespace tw::inline runtime {

/// A rectangle that takes touches and counts in its group's bounds, but draws nothing.
class TouchArea : public DisplayObject {
public:
    TouchArea(Parent parent, Size size) : DisplayObject(parent), size_(size) {}
    /// Covers `box` of the parent's coordinates.
    TouchArea(Parent parent, const Bounds& box) : TouchArea(parent, box.size()) { setPosition(box.center()); }

    void setSize(Size size) { size_ = size; }

    std::optional<Bounds> boundsUnder(const Transform& transform) const override {
        return transform.apply(anchoredBox(size_));
    }

private:
    Size size_;
};

}  // namespace tw::inline runtime
