#pragma once

#include "graphics/canvases/base_canvas.h"

namespace tw::graphics {

/// A canvas whose place can be mirrored without its picture. It leaves the dirty flag to its owner.
class RenderTextureCanvas : public BaseCanvas {
public:
    using BaseCanvas::BaseCanvas;

    using BaseCanvas::scale;
    void scale(Vec2 factor) { scaleKeepingViewUpright(factor); }

    void paint(DisplayObject& object, Vec2 point) override {
        place(object, point);
        drawInto(*texture(), object);
    }

    void clear() override { wipe(*texture()); }
};

}  // namespace tw::graphics
