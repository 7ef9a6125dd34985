#pragma once

#include "runtime/display/group.h"
#include "runtime/render/texture.h"

namespace tw::inline runtime {

/// A texture that objects are drawn onto, placed relative to its centre, at the screen's resolution. It starts
/// transparent. Make it with `std::make_shared`; any shape can then be filled with it.
class CanvasTexture final : public Texture {
public:
    /// What becomes of an object once it has been drawn.
    enum class Mode { Keep, Discard };

    /// Throws for a size that no texture can have.
    CanvasTexture(Stage& stage, Size size);
    ~CanvasTexture() override { release(); }

    /// Takes the object over; it is drawn at the next `invalidate`.
    void draw(DisplayObject& object) { pending().insert(object); }
    /// The objects that wait to be drawn.
    Group& pending() const { return *pending_; }
    /// The objects that have been drawn and kept. Changing them leaves the picture as it is.
    Group& cache() const { return *cache_; }
    void setMode(Mode mode) { mode_ = mode; }

    /// Draws the waiting objects over the picture, now.
    void invalidate();
    /// Draws the picture anew from the kept objects and then the waiting ones, now.
    void invalidateCache();

    /// Removes its objects and frees its pixels: shapes filled with it show nothing. Harmless when repeated.
    void release();
    bool isReleased() const { return !cache_; }

    Result<Bitmap> pixels() const override;
    GpuImage* imageFor(Gpu&, double) override { return image_.get(); }

private:
    void drawOntoPicture(const Group& group, bool clearFirst);

    Handle<Group> pending_;
    Handle<Group> cache_;
    Mode mode_ = Mode::Keep;
};

}  // namespace tw::inline runtime
