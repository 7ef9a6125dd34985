#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/base/geometry.h"

namespace tw::inline runtime {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// Rounded. A length that no picture can have becomes 0.
    static PixelSize nearest(Size size) {
        const auto whole = [](double length) {
            return length > 0 && length < 1e9 ? static_cast<int>(std::lround(length)) : 0;
        };
        return {whole(size.width), whole(size.height)};
    }

    Size toSize() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    Bounds toBounds() const { return {0, 0, toSize().width, toSize().height}; }

    friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// How the canvas lies on the screen: whole, centred and as large as fits. Fixed at start.
struct Viewport {
    Size content;
    PixelSize pixels;

    double pixelsPerUnit() const { return std::min(pixels.width / content.width, pixels.height / content.height); }
    PixelSize pixelsOf(Size size) const { return PixelSize::nearest(size * pixelsPerUnit()); }
    Vec2 center() const { return {content.width / 2, content.height / 2}; }

    /// All that the screen shows, in content units: the canvas and what lies past two of its edges.
    Bounds visible() const {
        return Bounds::around(center(), {pixels.width / pixelsPerUnit(), pixels.height / pixelsPerUnit()});
    }
};

}  // namespace tw::inline runtime
