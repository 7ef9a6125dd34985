#include "graphics/canvases/masked_canvas.h"

namespace tw::graphics {

MaskedCanvas::MaskedCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush)
    : ShapeLimited(parent, app, size, std::move(brush), WithoutView()), timerMgr_(app) {}

void MaskedCanvas::setBrush(std::shared_ptr<BaseBrush> brush) {
    require(brush, "a canvas needs a brush");
    brush_ = brush;
    if (hasShape()) ShapeLimited::setBrush(std::move(brush));
}

// The buffer still has all its stamps. The picture has only those of the last stroke, so it must not be redrawn.
void MaskedCanvas::onSystemResume() {
    standInTexture()->invalidateCache();
    timerMgr_.setTimeout(40ms, [this] { texture()->invalidate(); });
}

void MaskedCanvas::onRemove() {
    timerMgr_.cancelAll();
    ShapeLimited::onRemove();
}

void MaskedCanvas::replace(Handle<DisplayObject>& current, DisplayObject& next) {
    if (current && current != &next) current->removeSelf();
    insert(next);
    current = next;
}

}  // namespace tw::graphics
