#pragma once

#include "runtime/display/group.h"
#include "runtime/display/image_rect.h"

namespace tw::attic {

/// A picture that is eaten away from the left: its window slides right while the picture stays where it is.
class DrainingBar : public Container {
public:
    struct Options {
        FilePath picture;
        Size pictureSize;
        Size window;
        double stub = 0;  ///< the width that is left when it counts as empty
    };

    DrainingBar(Parent parent, const Options& options)
        : Container(parent, options.window),
          picture_(add<ImageRect>(options.picture, options.pictureSize)),
          length_(options.window.width - options.stub) {}

    /// How far the edge travels from full to empty.
    double length() const { return length_; }
    /// The x of the moving edge in the parent.
    double edge() const { return x() + clipBox().xMin; }
    bool isEmpty() const { return x() >= length_ - rounding; }

    /// Never past empty.
    void drain(double distance) {
        setX(std::clamp(x() + distance, 0.0, length_));
        picture_.setX(-x());
    }

private:
    static constexpr double rounding = 1e-6;  ///< lest a sum of equal steps fall short by one

    DisplayObject& picture_;
    double length_;
};

}  // namespace tw::attic
