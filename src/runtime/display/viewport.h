#pragma once

#include <algorithm>

#include "runtime/base/geometry.h"

namespace tw::inline runtime {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// How the canvas lies on the screen: whole, centred and as large as fits. Fixed at start.
struct Viewport {
    Size content;
    PixelSize pixels;

    double pixelsPerUnit() const { return std::min(pixels.width / content.width, pixels.height / content.height); }
    Vec2 center() const { return {content.width / 2, content.height / 2}; }

    /// All that the screen shows, in content units: the canvas and what lies past two of its edges.
    Bounds visible() const {
        return Bounds::around(center(), {pixels.width / pixelsPerUnit(), pixels.height / pixelsPerUnit()});
    }
};

}  // namespace tw::inline runtime
