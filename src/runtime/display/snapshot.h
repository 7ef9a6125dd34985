#pragma once

#include "runtime/display/canvas_texture.h"
#include "runtime/display/shapes.h"

namespace tw::inline runtime {

/// Shows a picture of the objects that it is given, placed relative to its centre, and redraws it only when told to.
class Snapshot : public Rect {
public:
    Snapshot(Parent parent, Size size);

    /// What `invalidate` makes the picture from.
    Group& group() const { return picture_->cache(); }
    void invalidate() { picture_->invalidateCache(); }

    /// What `invalidateCanvas` draws over the picture, and then moves to `group` or discards.
    Group& canvas() const { return picture_->pending(); }
    void invalidateCanvas() { picture_->invalidate(); }
    void setCanvasMode(CanvasTexture::Mode mode) { picture_->setMode(mode); }

protected:
    void onRemove() override { picture_->release(); }

private:
    std::shared_ptr<CanvasTexture> picture_;
};

}  // namespace tw::inline runtime
