/*
 * Draws display objects into a GPU image that is made at the first drawing. New objects wait in a
 * pending group; a drawing puts them over the picture, then removes them or moves them to a cache
 * group, from which the picture can be rebuilt. Release removes both groups, and the empty cache
 * handle then marks the canvas as released.
 */
#include "runtime/display/canvas_texture.h"

#include "runtime/display/stage.h"
#include "runtime/render/graphics.h"
#include "runtime/render/painter.h"

namespace tw::inline runtime {
namespace {

PixelSize pixelsFor(Size size, const Viewport& viewport) {
    const PixelSize pixels = viewport.pixelsOf(size);
    const PixelSize atLeastOne{std::max(pixels.width, 1), std::max(pixels.height, 1)};
    require(Bitmap::isSane(atLeastOne), "a canvas cannot be {} x {} units", size.width, size.height);
    return atLeastOne;
}

}  // namespace

CanvasTexture::CanvasTexture(Stage& stage, Size size)
    : Texture(size, pixelsFor(size, stage.viewport())),
      pending_(stage.offstage().add<Group>()),
      cache_(stage.offstage().add<Group>()) {}

void CanvasTexture::invalidate() {
    if (isReleased()) return;
    drawOntoPicture(pending(), false);
    if (mode_ == Mode::Discard) pending().removeChildren();
    // Moving them out of the pending group keeps them from being drawn twice.
    for (DisplayObject* object : pending().children()) cache().insert(*object);
}

void CanvasTexture::invalidateCache() {
    if (isReleased()) return;
    drawOntoPicture(cache(), true);
    invalidate();
}

void CanvasTexture::release() {
    if (pending_) pending_->removeSelf();
    if (cache_) cache_->removeSelf();
    image_.reset();
}

Result<Bitmap> CanvasTexture::pixels() const {
    if (isReleased()) return failure("the canvas has been released");
    return image_ ? image_->read() : Bitmap(pixelSize());
}

void CanvasTexture::drawOntoPicture(const Group& group, bool clearFirst) {
    // An empty group still matters when there is no image yet or the old picture has to go.
    if (group.numChildren() == 0 && image_ && !clearFirst) return;

    Painter& painter = group.stage().graphics().painter();
    if (!image_) {
        image_ = std::make_unique<GpuImage>(painter.gpu(), pixelSize());
        clearFirst = true;
    }
    painter.begin(*image_, clearFirst ? std::optional(Color::clear()) : std::nullopt);
    // Stretches the canvas, whose origin is its centre, over the whole pixel grid.
    painter.draw(group, {Transform::between(Bounds::around({}, size()), pixelSize().toBounds())});
    painter.end();
    group.stage().invalidate();
}

}  // namespace tw::inline runtime
