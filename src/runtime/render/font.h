#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/result.h"
#include "runtime/render/bitmap.h"

namespace tw::inline runtime {

enum class TextAlign { Left, Center, Right };

/// Where the glyphs of a text go, in content units from its top left corner.
struct TextLayout {
    struct Glyph {
        unsigned index = 0;
        Vec2 pen;  ///< on the baseline
    };

    double fontSize = 0;
    Size size;
    std::vector<Glyph> glyphs;
};

/// One typeface, at any size.
class Font {
public:
    /// From the content of a font file.
    static Result<std::shared_ptr<const Font>> parse(std::string file);
    /// Throws when it is not installed.
    static std::shared_ptr<const Font> system();

    ~Font();

    /// Lines end at "\n" and, given a width, before the word that would pass it.
    TextLayout layOut(std::string_view utf8, double fontSize, std::optional<double> width, TextAlign align) const;
    /// Paints the text in white; `toPixels` may scale and move it.
    void rasterise(const TextLayout& layout, const Transform& toPixels, Bitmap& bitmap) const;

private:
    struct Face;

    Font();

    std::unique_ptr<Face> face_;
};

}  // namespace tw::inline runtime
