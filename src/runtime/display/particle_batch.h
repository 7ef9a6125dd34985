#pragma once

#include <memory>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/display/display_object.h"
#include "runtime/render/blend_mode.h"
#include "runtime/render/texture.h"

namespace tw::inline runtime {

/// Many copies of one picture, drawn at once and without an object for each. It takes no touches.
class ParticleBatch : public DisplayObject {
public:
    /// One copy, in the batch's own coordinates.
    struct Quad {
        Vec2 position;
        Size size;
        double rotation = 0;
        Color color;
        Vec2 anchor{0.5, 0.5};
    };

    ParticleBatch(Parent parent, std::shared_ptr<Texture> texture, BlendMode blendMode = {})
        : DisplayObject(parent), texture_(std::move(texture)), blendMode_(blendMode) {
        if (texture_) texture_->prefetch();
    }

    /// Back to front.
    const std::vector<Quad>& quads() const { return quads_; }
    void add(const Quad& quad);
    /// Keeps the memory, so that the batch can be refilled every frame.
    void clear();

    std::optional<Bounds> boundsUnder(const Transform& transform) const override;
    bool covers(Vec2) const override { return false; }

private:
    void drawWith(Painter& painter, const Placement& placement) const override;

    std::shared_ptr<Texture> texture_;
    BlendMode blendMode_;
    std::vector<Quad> quads_;
};

}  // namespace tw::inline runtime
