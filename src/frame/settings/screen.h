#pragma once

#include "runtime/base/geometry.h"
#include "runtime/display/viewport.h"
#include "runtime/host/device.h"

namespace tw::inline frame {

/// The screen in content units. The safe rectangle is what no notch or rounded corner covers; it is symmetric from
/// top to bottom, and on a screen of another shape than the canvas it reaches past the canvas.
struct Screen {
    /// The canvas for which every size in the game is given.
    static constexpr Size design{2048, 2732};

    Screen(const Viewport& viewport, const Device::Insets& insets);

    double W, H;        ///< the canvas
    double CX, CY;      ///< its centre
    double AW, AH;      ///< the size of the safe rectangle
    double RW, RH;      ///< the same
    double L, R, T, B;  ///< its edges
    double RATIO;       ///< pixels to a design unit, on the axis that has fewer
    double RATIO_MAX;   ///< and on the one that has more
    double IPAD_PRO;    ///< the multiplier of design sizes
    double IPAD_SCALE;  ///< the same

    Vec2 center() const { return {CX, CY}; }
    /// Of the safe rectangle.
    Size size() const { return {RW, RH}; }
    Bounds bounds() const { return {L, T, R, B}; }

    /// A design length in content units.
    double ppi(double length) const { return length * IPAD_SCALE; }
};

}  // namespace tw::inline frame
