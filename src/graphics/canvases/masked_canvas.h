#pragma once

#include "frame/time/timer_manager.h"
#include "graphics/canvases/shape_limited.h"
#include "graphics/canvases/test_canvas.h"

namespace tw::graphics {

/// A canvas whose owner says how `texture` and `standInTexture` are shown: under a mask, say, which cuts the paint to
/// any form. It is ready after `setView`, `setStandInView`, `setShape` and `setBrush`, in that order.
class MaskedCanvas : public ShapeLimited<TestCanvas> {
public:
    MaskedCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush = {});

    // Each takes the object over, and removes the one before.
    void setView(DisplayObject& view) { replace(view_, view); }
    void setStandInView(DisplayObject& view) { replace(standInView_, view); }
    /// Starts it taking touches only if it has a shape.
    void setBrush(std::shared_ptr<BaseBrush> brush) override;

    /// Straight into the picture, past the stroke buffer.
    void paintDirectly(DisplayObject& object, Vec2 point) { paintIntoPicture(object, point); }
    /// A second view of the whole picture, on the stage.
    ImageRect& clonePaint() const { return stage().add<ImageRect>(texture()); }

    void onSystemResume();
    void clearSelf() { removeSelf(); }

protected:
    void onRemove() override;

private:
    void replace(Handle<DisplayObject>& current, DisplayObject& next);

    TimerManager timerMgr_;
};

}  // namespace tw::graphics
