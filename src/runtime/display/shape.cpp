/*
 * Holds the paint state of a shape and draws it from cached figures. Setters mark the object as
 * changed; `drawWith` then builds whichever figure is missing from what the subclass describes,
 * and fills it with the current paint. Figures are in the subclass's coordinates, so drawing and
 * bounds both shift them by `origin()`.
 */
#include "runtime/display/shape.h"

#include "runtime/display/stage.h"
#include "runtime/render/graphics.h"
#include "runtime/render/painter.h"

namespace tw::inline runtime {

void Shape::setFill(const FilePath& image) {
    // `value()` throws when there is no texture, before the old fill is touched.
    setFill(stage().graphics().loadTexture(image).value());
}

void Shape::setCompositeFill(std::shared_ptr<Texture> first, std::shared_ptr<Texture> second) {
    texture_ = std::move(first);
    secondTexture_ = std::move(second);
    // Unpacked from now on, while the rest of the scene is made, and let go again if no frame shows it.
    for (Texture* texture : {texture_.get(), secondTexture_.get()}) {
        if (texture) texture->expect();
    }
    // Runs after the textures are in place; `ImageRect` forgets its sheet here.
    onFillReplaced();
    changed();
}

std::string_view Shape::label() const {
    return texture_ ? texture_->label() : std::string_view();
}

void Shape::setStrokeWidth(double width) {
    update(strokeWidth_, std::max(width, 0.0));
    // The width is built into the band, and `drawWith` notices a new extent but not a new width.
    stroke_.reset();
}

void Shape::setEffect(std::string_view name) {
    const EffectDefinition* definition = stage().graphics().findEffect(name);
    require(definition, "there is no effect {}", name);
    // A fresh effect each time, so parameters set earlier are lost even when the name is the same.
    effect_ = std::make_unique<Effect>(std::string(name), *definition);
    changed();
}

void Shape::setEffectParameter(std::string_view parameter, double value) {
    require(effect_, "a shape without an effect has no parameter {}", parameter);
    effect_->set(parameter, value);
    changed();
}

void Shape::clearEffect() {
    effect_.reset();
    changed();
}

std::optional<Bounds> Shape::boundsUnder(const Transform& transform) const {
    // Half the stroke lies outside the edge: a 10 by 10 extent with a stroke of 4 gives a box of
    // 14 by 14.
    return transform.apply(extent().moved(-origin()).grown(strokeWidth_ / 2));
}

Figure Shape::makeStroke() const {
    return Figure::band(ringAround(extent()), strokeWidth_, true);
}

void Shape::reshape() {
    fill_.reset();
    stroke_.reset();
    changed();
}

Vec2 Shape::anchorIn(const Bounds& box) const {
    // An anchor of 0.5 in a box from 10 to 30 gives 20.
    return {box.xMin + anchor().x * box.width(), box.yMin + anchor().y * box.height()};
}

Paint Shape::fillPaint(Painter&, double) const {
    Paint paint{.color = fillColor_,
                .blendMode = blendMode_,
                .gradient = gradient_ ? &*gradient_ : nullptr,
                .texture = texture_.get(),
                .secondTexture = secondTexture_.get(),
                .effect = effect_.get()};
    // A scale of 0.5 gives a region 2 wide, from -0.5 to 1.5, so two copies fit across. A zero on
    // either axis would divide by zero and leaves the picture stretched.
    if (fillScale_ != Vec2{1, 1} && fillScale_.x != 0 && fillScale_.y != 0) {
        paint.region = Bounds::around({0.5, 0.5}, {1 / fillScale_.x, 1 / fillScale_.y});
        paint.isTiled = true;
    }
    return paint;
}

void Shape::drawWith(Painter& painter, const Placement& placement) const {
    const Vec2 corner = -origin();
    const Placement form{placement.toPixels * Transform{.tx = corner.x, .ty = corner.y}, placement.alpha};
    const Bounds box = extent();
    // A mitred corner reaches further than half the stroke's width.
    const Bounds reach = form.toPixels.apply(box.grown(2 * strokeWidth_));
    if (!painter.shows(reach)) {
        // Out of view but close: the textures are requested now, to be ready when the shape comes
        // into view.
        if (painter.isNear(reach)) {
            for (Texture* texture : {texture_.get(), secondTexture_.get()}) {
                if (texture) texture->prefetch();
            }
        }
        return;
    }

    // Catches an extent that changed without `reshape`, as a sprite's does when its next frame has
    // another size.
    if (std::exchange(drawnExtent_, box) != box) {
        fill_.reset();
        stroke_.reset();
    }
    if (!fill_) fill_ = std::make_unique<Figure>(makeFill());
    painter.fill(*fill_, form, fillPaint(painter, form.zoom()));
    if (strokeWidth_ == 0) return;
    if (!stroke_) stroke_ = std::make_unique<Figure>(makeStroke());
    painter.fill(*stroke_, form, {.color = strokeColor_, .blendMode = blendMode_});
}

}  // namespace tw::inline runtime
