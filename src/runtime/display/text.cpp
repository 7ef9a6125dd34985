/*
 * Lays text out in content units and keeps a texture of its glyphs, which `fillPaint` makes on
 * demand and puts into the paint of a plain box. Changing the text or size goes through `layOut`,
 * which drops the texture; drawing at a larger scale can replace it too.
 */
#include "runtime/display/text.h"

#include "runtime/display/stage.h"
#include "runtime/render/graphics.h"

namespace tw::inline runtime {
namespace {

constexpr double overhang = 0.15;  ///< of the font size
constexpr double maxInkSide = 4096;
/// How far a text may grow before it is rasterised anew, so that a swelling one is not on every frame.
constexpr double tolerableZoom = 1.2;

}  // namespace

Text::Text(Parent parent, Options options)
    : Shape(parent),
      text_(std::move(options.text)),
      font_(stage().graphics().font(options.font)),
      wrapWidth_(options.width),
      align_(options.align) {
    setFillColor(options.color);
    layOut(options.fontSize);
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut(fontSize());
}

void Text::layOut(double fontSize) {
    require(fontSize > 0 && std::isfinite(fontSize), "a text cannot be of size {}", fontSize);
    layout_ = font_->layOut(text_, fontSize, wrapWidth_, align_);
    // The old glyphs no longer match the layout. Nothing is rasterised here, so several changes
    // between two draws cost one texture.
    ink_.reset();
    reshape();
}

Bounds Text::inkBox() const {
    return extent().grown(overhang * fontSize());
}

Paint Text::fillPaint(Painter& painter, double pixelsPerUnit) const {
    // Ink made at 2 pixels per unit serves up to 2.4. Shrinking never makes it anew.
    if (!ink_ || pixelsPerUnit > inkPixelsPerUnit_ * tolerableZoom) {
        rasterise(std::max(pixelsPerUnit, stage().viewport().pixelsPerUnit()));
    }
    Paint paint = Shape::fillPaint(painter, pixelsPerUnit);
    paint.texture = ink_.get();
    return paint;
}

void Text::rasterise(double pixelsPerUnit) const {
    const Bounds box = inkBox();
    const auto pixels = [&](double units) {
        // Each side is limited by itself, so a very long line loses sharpness only along its
        // length.
        return static_cast<int>(std::clamp(std::ceil(units * pixelsPerUnit), 1.0, maxInkSide));
    };
    Bitmap bitmap({pixels(box.width()), pixels(box.height())});
    font_->rasterise(layout_, Transform::between(box, bitmap.size().toBounds()), bitmap);
    ink_ = makeTexture(std::move(bitmap), box.size());
    inkPixelsPerUnit_ = pixelsPerUnit;
}

}  // namespace tw::inline runtime
