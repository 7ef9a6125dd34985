/*
 * Routes each stamp by noTracking_ and the brush's mode: into the picture for taps and erasing,
 * into the buffer for a stroke that is being painted. The brush's totalAlpha is applied once on
 * either way. A tap gets it in paint; a stroke gets it from the view while it is open and again
 * from popTexture when the buffer is merged.
 */
#include "graphics/canvases/buffered_canvas.h"

#include "frame/display/world.h"
#include "frame/math/numbers.h"

namespace tw::graphics {

BufferedCanvas::BufferedCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush)
    : BaseCanvas(parent, app, size, std::move(brush), WithoutView()),
      standInTexture_(std::make_shared<CanvasTexture>(stage(), size)) {
    standInTexture_->invalidate();
}

void BufferedCanvas::pushTexture() {
    wipe(*standInTexture_);
    // The picture stays. Only what it was made from goes, which would otherwise pile up stroke after stroke.
    texture()->cache().removeChildren();
    standInView_->setAlpha(brush_->totalAlpha);
    standInView_->setVisible(true);
}

void BufferedCanvas::popTexture() {
    if (brush_->isEraserMode()) return;
    standInView_->setVisible(false);
    auto& stroke = stage().offstage().add<ImageRect>(standInTexture_);
    stroke.setAlpha(brush_->totalAlpha);
    drawInto(*texture(), stroke);
}

void BufferedCanvas::paint(DisplayObject& object, Vec2 point) {
    object.setPosition(view().contentToLocal(point));
    object.scaleBy(display::getLocalScaleDelta(*this, object));
    // In a mirror, turns run the other way.
    object.rotate(display::getLocalRotationDelta(*this, object) * sign(object.xScale() * object.yScale()));

    const bool erases = brush_->isEraserMode();
    // A tap never passes through popTexture, so its alpha is lowered here: 0.8 with a totalAlpha
    // of 0.5 becomes 0.4.
    if (noTracking_ && !erases) object.setAlpha(object.alpha() * brush_->totalAlpha);
    drawInto(noTracking_ || erases ? *texture() : *standInTexture_, object);
}

void BufferedCanvas::invalidate() {
    BaseCanvas::invalidate();
    standInTexture_->invalidate();
}

void BufferedCanvas::finishStroke(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return;
    if (noTracking_) {
        drawMeshElement(event.position);
    } else {
        popTexture();
    }
}

void BufferedCanvas::onRemove() {
    BaseCanvas::onRemove();
    standInTexture_->release();
}

}  // namespace tw::graphics
