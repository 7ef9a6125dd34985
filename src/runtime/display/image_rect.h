#pragma once

#include "runtime/display/shapes.h"
#include "runtime/render/image_sheet.h"

namespace tw::inline runtime {

/// A picture. Without a size it takes the picture's own. Making one of a file that cannot be had throws; to be told
/// instead, ask `Graphics::loadTexture` first.
class ImageRect : public Rect {
public:
    ImageRect(Parent parent, const FilePath& file, std::optional<Size> size = {});
    ImageRect(Parent parent, std::shared_ptr<Texture> texture, std::optional<Size> size = {});
    /// Frames count from 1.
    ImageRect(Parent parent, std::shared_ptr<const ImageSheet> sheet, int frame, std::optional<Size> size = {});

    /// Shows a frame in place of its picture, and keeps its size.
    void showFrame(std::shared_ptr<const ImageSheet> sheet, int frame);
    /// Null unless it shows a frame.
    const std::shared_ptr<const ImageSheet>& sheet() const { return sheet_; }
    /// The frame of the sheet that it shows.
    virtual int sheetFrame() const { return frame_; }

    std::string_view label() const override;

protected:
    Paint fillPaint(Painter& painter, double pixelsPerUnit) const override;
    void onFillReplaced() override { sheet_.reset(); }

private:
    std::shared_ptr<const ImageSheet> sheet_;
    int frame_ = 0;
};

}  // namespace tw::inline runtime
