/*
 * Works out the canvas, the safe rectangle and the scale factors once, from the viewport and the
 * device's insets.
 */
#include "frame/settings/screen.h"

namespace tw::inline frame {

Screen::Screen(const Viewport& viewport, const Device::Insets& insets) {
    W = viewport.content.width;
    H = viewport.content.height;
    CX = W / 2;
    CY = H / 2;

    const Bounds visible = viewport.visible();
    AW = RW = visible.width() - insets.left - insets.right;
    // The top inset counts at both ends: with 40, the height loses 80.
    AH = RH = visible.height() - 2 * insets.top;
    L = visible.xMin + insets.left;
    R = L + AW;
    T = visible.yMin + insets.top;
    B = T + AH;

    const double across = viewport.pixels.width / design.width;
    const double down = viewport.pixels.height / design.height;
    RATIO = std::min(across, down);
    RATIO_MAX = std::max(across, down);
    IPAD_PRO = IPAD_SCALE = W / design.width;
}

}  // namespace tw::inline frame
