/*
 * Keeps a picture fill and the sheet frame it came from in step. Each constructor starts as an
 * empty rectangle, sets the fill, and sizes itself from the picture when no size is given.
 */
#include "runtime/display/image_rect.h"

namespace tw::inline runtime {

ImageRect::ImageRect(Parent parent, const FilePath& file, std::optional<Size> size) : Rect(parent, Size{}) {
    setFill(file);
    setSize(size.value_or(texture()->size()));
}

ImageRect::ImageRect(Parent parent, std::shared_ptr<Texture> texture, std::optional<Size> size) : Rect(parent, Size{}) {
    require(texture, "an image needs a texture");
    // Read before the move below empties the pointer.
    setSize(size.value_or(texture->size()));
    setFill(std::move(texture));
}

ImageRect::ImageRect(Parent parent, std::shared_ptr<const ImageSheet> sheet, int frame, std::optional<Size> size)
    : Rect(parent, Size{}) {
    showFrame(std::move(sheet), frame);
    // Asks `sheet_`, since the parameter was moved away by `showFrame`.
    setSize(size.value_or(sheet_->frameSize(frame)));
}

void ImageRect::showFrame(std::shared_ptr<const ImageSheet> sheet, int frame) {
    require(sheet && frame >= 1 && frame <= sheet->frameCount(), "there is no frame {} to show", frame);
    // Must come before `sheet_` is set: replacing the fill calls `onFillReplaced`, which drops the
    // sheet.
    setFill(sheet->texture());
    sheet_ = std::move(sheet);
    frame_ = frame;
}

std::string_view ImageRect::label() const {
    if (!sheet_) return Shape::label();
    const std::string& name = sheet_->frame(sheetFrame()).name;
    return name.empty() ? Shape::label() : name;
}

Paint ImageRect::fillPaint(Painter& painter, double pixelsPerUnit) const {
    Paint paint = Shape::fillPaint(painter, pixelsPerUnit);
    // Narrows the paint from the whole sheet to one frame.
    if (sheet_) paint.region = sheet_->region(sheetFrame());
    return paint;
}

}  // namespace tw::inline runtime
