#pragma once

#include "graphics/canvases/base_canvas.h"

namespace tw::graphics {

/// A canvas that can also draw a given line, as if a finger had.
class ShapeCanvas : public BaseCanvas {
public:
    using BaseCanvas::BaseCanvas;

    /// Curves on from the end of the last shape, unless `clearPoints` came between.
    void drawShape(std::span<const Vec2> points) {
        if (points.empty()) return;
        stroke_.lastP = points.front();
        for (const Vec2 point : points) addPoint(point);
        drawPoints();
    }

    void clearPoints() { stroke_.points.clear(); }
};

}  // namespace tw::graphics
