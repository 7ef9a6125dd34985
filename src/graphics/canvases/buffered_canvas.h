#pragma once

#include "graphics/canvases/base_canvas.h"

namespace tw::graphics {

/// Gathers the open stroke in a buffer, and lays it over the picture as a whole when the finger lifts, so that a
/// translucent stroke does not darken where its stamps overlap. Erasing and taps go straight into the picture.
/// A cancelled stroke stays in the buffer, and in sight, until the next begins.
class BufferedCanvas : public BaseCanvas {
public:
    const std::shared_ptr<CanvasTexture>& standInTexture() const { return standInTexture_; }
    DisplayObject& standInView() const { return *standInView_; }

    /// Empties the buffer and shows it at the brush's `totalAlpha`.
    void pushTexture();
    /// Merges the buffer into the picture and hides it.
    void popTexture();

    void paint(DisplayObject& object, Vec2 point) override;
    void invalidate() override;
    void clear() override { wipe(*texture()); }

protected:
    /// The variant sets `view_` and `standInView_`.
    BufferedCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush);

    void onStrokeBegan() override { pushTexture(); }
    void finishStroke(const TouchEvent& event) override;
    void onRemove() override;

    Handle<DisplayObject> standInView_;

private:
    std::shared_ptr<CanvasTexture> standInTexture_;
};

}  // namespace tw::graphics
