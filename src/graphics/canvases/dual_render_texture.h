#pragma once

#include "frame/time/timer_manager.h"
#include "graphics/canvases/shape_limited.h"

namespace tw::graphics {

/// A colouring page: a template, the paint and the open stroke, blended into one picture. `texture` holds the paint
/// alone. It leaves the dirty flag to its owner.
class DualRenderTexture : public ShapeLimited<BufferedCanvas> {
public:
    DualRenderTexture(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush,
                      std::shared_ptr<Texture> templatePicture, Region shape);

    /// The three layers together, as they are shown.
    const std::shared_ptr<CanvasTexture>& composite() const { return composite_; }

    // These show at the next redraw.
    /// Takes the object over, and removes the template before.
    void setTemplate(DisplayObject& object);
    /// How paint is laid over the template.
    void setBlendMode(BlendMode mode);
    BlendMode currentBlendMode() const { return paintArea_->blendMode(); }

    Rect& getPaint() const { return *paintArea_; }
    /// A second view of the paint, on the stage.
    Rect& clonePaint() const { return stage().add<ImageRect>(texture()); }

    void paint(DisplayObject& object, Vec2 point) override;
    void invalidate() override;
    void delayInvalidate(Milliseconds delay = 20ms);
    /// Leaves the template.
    void clear() override;

protected:
    void finishStroke(const TouchEvent& event) override;
    void onRemove() override;

private:
    std::shared_ptr<CanvasTexture> composite_;
    Handle<DisplayObject> template_;
    Handle<Rect> paintArea_;
    Handle<Rect> strokeArea_;
    TimerManager timerMgr_;
};

}  // namespace tw::graphics
