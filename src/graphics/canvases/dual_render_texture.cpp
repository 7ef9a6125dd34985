/*
 * Stacks template, paint and open stroke as children of one composite texture, which is what the
 * view shows. The stroke layer doubles as standInView_, so the buffer's changes of alpha and
 * visibility act inside the composite. A change to any layer therefore shows only once the
 * composite is redrawn.
 */
#include "graphics/canvases/dual_render_texture.h"

namespace tw::graphics {

DualRenderTexture::DualRenderTexture(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush,
                                     std::shared_ptr<Texture> templatePicture, Region shape)
    : ShapeLimited(parent, app, size, std::move(brush)),
      composite_(std::make_shared<CanvasTexture>(stage(), size)),
      template_(composite_->cache().add<ImageRect>(std::move(templatePicture))),
      paintArea_(composite_->cache().add<ImageRect>(texture())),
      strokeArea_(composite_->cache().add<ImageRect>(standInTexture())),
      timerMgr_(app) {
    view_ = add<ImageRect>(composite_);
    standInView_ = strokeArea_;
    setShape(std::move(shape));
    composite_->invalidateCache();
}

void DualRenderTexture::setTemplate(DisplayObject& object) {
    // Passing the present template again must not remove it before it is inserted.
    if (template_ && template_ != &object) template_->removeSelf();
    composite_->cache().insert(0, object);
    template_ = object;
}

void DualRenderTexture::setBlendMode(BlendMode mode) {
    paintArea_->setBlendMode(mode);
    strokeArea_->setBlendMode(mode);
}

void DualRenderTexture::paint(DisplayObject& object, Vec2 point) {
    ShapeLimited::paint(object, point);
    invalidate();
}

void DualRenderTexture::invalidate() {
    ShapeLimited::invalidate();
    composite_->invalidateCache();
}

void DualRenderTexture::delayInvalidate(Milliseconds delay) {
    timerMgr_.setTimeout(delay, [this] { composite_->invalidateCache(); });
}

void DualRenderTexture::clear() {
    ShapeLimited::clear();
    composite_->invalidateCache();
}

void DualRenderTexture::finishStroke(const TouchEvent& event) {
    ShapeLimited::finishStroke(event);
    // popTexture merges a stroke without calling paint, so the composite needs a redraw of its own
    // here.
    if (event.phase == TouchPhase::Ended) delayInvalidate();
}

void DualRenderTexture::onRemove() {
    // A pending timeout would otherwise redraw the composite after its release.
    timerMgr_.cancelAll();
    composite_->release();
    ShapeLimited::onRemove();
}

}  // namespace tw::graphics
