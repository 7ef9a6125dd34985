/*
 * Supplies the two views that the buffered drawing needs, and marks the canvas dirty with each
 * painted object.
 */
#pragma once

#include "graphics/canvases/buffered_canvas.h"

namespace tw::graphics {

/// The plain buffered canvas: the picture, and the open stroke above it.
class TestCanvas : public BufferedCanvas {
public:
    TestCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush = {})
        : TestCanvas(parent, app, size, std::move(brush), WithoutView()) {
        // Added first, so that the stroke's view lies above it.
        view_ = add<ImageRect>(texture());
        standInView_ = add<ImageRect>(standInTexture());
    }

    using BufferedCanvas::scale;
    void scale(Vec2 factor) { scaleKeepingViewUpright(factor); }

    void paint(DisplayObject& object, Vec2 point) override {
        BufferedCanvas::paint(object, point);
        setDirty(true);
    }

protected:
    // Leaves both views unset. A subclass must supply them before the first stroke, since painting
    // measures from view_ and pushTexture uses standInView_.
    TestCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush, WithoutView)
        : BufferedCanvas(parent, app, size, std::move(brush)) {}
};

}  // namespace tw::graphics
