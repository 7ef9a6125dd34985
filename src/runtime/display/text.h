#pragma once

#include <string>

#include "runtime/display/shape.h"
#include "runtime/render/font.h"

namespace tw::inline runtime {

/// Lines of UTF-8 text in the fill colour, sharp at whatever scale they are shown.
class Text : public Shape {
public:
    struct Options {
        std::string text;
        /// A font file of the resources. Empty or missing: the system font.
        std::string font;
        double fontSize = 32;
        /// The width of its box, at which lines wrap. Absent: that of its longest line.
        std::optional<double> width;
        TextAlign align = TextAlign::Left;
        Color color;
    };

    Text(Parent parent, Options options);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    double fontSize() const { return layout_.fontSize; }
    void setFontSize(double size) { layOut(size); }

protected:
    Bounds extent() const override { return {0, 0, layout_.size.width, layout_.size.height}; }
    Figure makeFill() const override { return Figure::box(inkBox()); }
    Paint fillPaint(Painter& painter, double pixelsPerUnit) const override;

private:
    void layOut(double fontSize);
    /// The extent with room for glyphs that reach past it.
    Bounds inkBox() const;
    void rasterise(double pixelsPerUnit) const;

    std::string text_;
    std::shared_ptr<const Font> font_;
    std::optional<double> wrapWidth_;
    TextAlign align_;
    TextLayout layout_;
    mutable std::shared_ptr<Texture> ink_;
    mutable double inkPixelsPerUnit_ = 0;
};

}  // namespace tw::inline runtime
