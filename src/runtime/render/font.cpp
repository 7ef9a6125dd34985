/*
 * Lays text out as glyph positions and paints those into a bitmap with FreeType. `layOut` decodes
 * UTF-8, measures in the font's own units scaled by the font size, breaks lines and places the
 * pens. `rasterise` loads each outline, moves it by the caller's transform and has it painted
 * through `paintSpans`. A layout holds no pixels, so the same one can be painted at different
 * scales.
 */
#include "runtime/render/font.h"

#include <bit>
#include <fstream>
#include <iterator>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace tw::inline runtime {
namespace {

constexpr const char* systemFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr char32_t replacementCharacter = U'\uFFFD';

/// Takes one character off the front; a malformed one becomes the replacement character.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading ones of the first byte count the bytes of the sequence: hex C3 A9 has two, whose
    // payloads 3 and 29 make E9. A single one marks a byte from the middle of a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left for the next call, so a line break after a broken character
        // still counts.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

struct Letter {
    unsigned glyph = 0;
    double kerning = 0;  ///< towards the letter before
    double advance = 0;
    bool isSpace = false;
};

using TextLine = std::vector<Letter>;

double widthOf(const TextLine& line) {
    double width = 0;
    for (const Letter& letter : line) width += letter.kerning + letter.advance;
    return width;
}

/// Cuts an overlong line at its last space, or failing that before its last letter, and answers the rest.
TextLine breakLine(TextLine& line) {
    const auto space = std::ranges::find_if(line.rbegin(), line.rend(), &Letter::isSpace);
    // `base` points just behind the space, which thus stays with the first line and is trimmed
    // there. The last letter must not be a space itself, or `rest` would be empty.
    const auto cut = space == line.rend() ? line.end() - 1 : space.base();
    TextLine rest(cut, line.end());
    line.erase(cut, line.end());
    while (!line.empty() && line.back().isSpace) line.pop_back();
    rest.front().kerning = 0;
    return rest;
}

void paintSpans(int y, int count, const FT_Span* spans, void* target) {
    auto& bitmap = *static_cast<Bitmap*>(target);
    for (const FT_Span& span : std::span(spans, count)) {
        for (int x = span.x; x < span.x + span.len; ++x) {
            if (!bitmap.contains(x, y)) continue;
            Pixel& pixel = bitmap.at(x, y);
            // Where glyphs overlap their coverage adds up, at most to opaque; the colour stays
            // white, not premultiplied.
            pixel = {255, 255, 255, static_cast<uint8_t>(std::min(pixel.a + span.coverage, 255))};
        }
    }
}

}  // namespace

struct Font::Face {
    std::string file;  ///< FreeType reads from it for as long as the face lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Takes the face down with the library, and runs before `file`, which the face reads, is
    // destroyed.
    ~Face() { FT_Done_FreeType(library); }

    double unitAt(double fontSize) const { return fontSize / face->units_per_EM; }

    Letter measure(char32_t character, const TextLine& before, double unit) const {
        const unsigned glyph = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
        FT_Vector kerning{};
        if (!before.empty()) FT_Get_Kerning(face, before.back().glyph, glyph, FT_KERNING_UNSCALED, &kerning);
        return {glyph, static_cast<double>(kerning.x) * unit, static_cast<double>(advance) * unit, character == ' '};
    }

    std::vector<TextLine> splitLines(std::string_view utf8, double unit, std::optional<double> width) const {
        std::vector<TextLine> lines(1);
        while (!utf8.empty()) {
            const char32_t character = takeCharacter(utf8);
            // A newline opens a line and is then skipped like other control characters; a tab goes
            // on and is measured as a space.
            if (character == '\n') lines.emplace_back();
            if (character < ' ' && character != '\t') continue;

            TextLine& line = lines.back();
            line.push_back(measure(std::max(character, U' '), line, unit));
            // A space may hang over the edge, and a lone letter is never broken off, however small
            // the width.
            if (width && line.size() > 1 && !line.back().isSpace && widthOf(line) > *width) {
                // The push may move the lines, so `line` must not be used after it.
                lines.push_back(breakLine(line));
            }
        }
        return lines;
    }
};

Font::Font() : face_(std::make_unique<Face>()) {}

Font::~Font() = default;

Result<std::shared_ptr<const Font>> Font::parse(std::string file) {
    const std::shared_ptr<const Font> font(new Font);
    Face& made = *font->face_;
    // Moved to its final place before FreeType gets the address, as a move can change where the
    // bytes lie.
    made.file = std::move(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(made.file.data());
    if (FT_Init_FreeType(&made.library) != 0 ||
        FT_New_Memory_Face(made.library, bytes, std::ssize(made.file), 0, &made.face) != 0 ||
        !FT_IS_SCALABLE(made.face)) {
        return failure("not a scalable font");
    }
    return font;
}

std::shared_ptr<const Font> Font::system() {
    std::ifstream stream(systemFontFile, std::ios::binary);
    // A file that cannot be read yields no bytes, which `parse` refuses.
    const auto font = parse({std::istreambuf_iterator(stream), {}});
    require(font, "the font {} is missing: install fonts-quicksand", systemFontFile);
    return *font;
}

TextLayout Font::layOut(std::string_view utf8, double fontSize, std::optional<double> width, TextAlign align) const {
    const double unit = face_->unitAt(fontSize);
    const double lineHeight = face_->face->height * unit;
    const auto lines = face_->splitLines(utf8, unit, width);

    // Without a width the widest line sets the box; there is at least one line even for empty
    // text, so a maximum exists.
    const double boxWidth = width.value_or(widthOf(std::ranges::max(lines, {}, widthOf)));
    const double indent = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
    TextLayout layout{.fontSize = fontSize, .size = {boxWidth, lineHeight * static_cast<double>(lines.size())}};
    double baseline = face_->face->ascender * unit;
    for (const TextLine& line : lines) {
        double x = (boxWidth - widthOf(line)) * indent;
        for (const Letter& letter : line) {
            if (!letter.isSpace) layout.glyphs.push_back({letter.glyph, {x + letter.kerning, baseline}});
            x += letter.kerning + letter.advance;
        }
        baseline += lineHeight;
    }
    return layout;
}

void Font::rasterise(const TextLayout& layout, const Transform& toPixels, Bitmap& bitmap) const {
    // FreeType's rasteriser takes outline points in 64ths of a pixel.
    constexpr double subpixels = 64;
    const double unit = face_->unitAt(layout.fontSize);
    FT_Raster_Params painting{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                              .gray_spans = paintSpans,
                              .user = &bitmap,
                              .clip_box = {0, 0, bitmap.width(), bitmap.height()}};
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (FT_Load_Glyph(face_->face, glyph.index, FT_LOAD_NO_SCALE) != 0) continue;
        FT_Outline& outline = face_->face->glyph->outline;
        // Font outlines have y upwards and bitmaps downwards, hence the negative scale. The points
        // are then overwritten in the glyph slot, which the next load fills afresh.
        const Transform place = toPixels * Transform::of(glyph.pen, 0, {unit, -unit});
        for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
            const Vec2 placed = place.apply(Vec2{static_cast<double>(point.x), static_cast<double>(point.y)});
            point = {std::lround(placed.x * subpixels), std::lround(placed.y * subpixels)};
        }
        FT_Outline_Render(face_->library, &outline, &painting);
    }
}

}  // namespace tw::inline runtime
