#pragma once

#include <functional>

#include "graphics/canvases/buffered_canvas.h"

namespace tw::graphics {

/// Whether a content point lies inside.
using Region = std::function<bool(Vec2)>;

/// Of anything with `contains`, such as a `Poly` or `Bounds`. It keeps a copy.
Region regionOf(auto shape) {
    return [shape = std::move(shape)](Vec2 point) { return shape.contains(point); };
}

/// Makes a canvas start strokes only inside a shape, and report them. A stroke that has begun may leave the shape.
template <std::derived_from<BufferedCanvas> Base>
class ShapeLimited : public Base {
public:
    Listeners<void()> on_draw_began;
    /// After a move has been painted, with the finger's movement.
    Listeners<void(Vec2)> on_draw;
    /// Also after a cancelled stroke.
    Listeners<void()> on_draw_release;

    /// Without one the canvas takes no touches.
    void setShape(Region shape) { shape_ = std::move(shape); }
    bool hasShape() const { return shape_ != nullptr; }

protected:
    using Base::Base;

    bool isDrawable() const override { return Base::isDrawable() && hasShape(); }
    bool canStartAt(Vec2 point) const override { return shape_(point); }

    void onStrokeBegan() override {
        Base::onStrokeBegan();
        on_draw_began.emit();
    }
    void onStrokeMoved(Vec2 movement) override { on_draw.emit(movement); }
    void onStrokeOver() override { on_draw_release.emit(); }

private:
    Region shape_;
};

}  // namespace tw::graphics
