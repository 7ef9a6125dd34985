/*
 * Converts points, sizes and rectangles between document text and numbers, and prepares outlines
 * for physics shapes. All parsing goes through `halvesOf`, which cuts a text in two, and
 * `numbersOf`, which reads both parts; a missing delimiter leaves empty parts instead of raising
 * an error. The functions share no state.
 */
#include "zonecraft/documents/geometry_strings.h"

#include <algorithm>
#include <limits>

#include "frame/text/strings.h"
#include "runtime/base/console.h"

namespace tw::zonecraft {

namespace {

constexpr size_t nowhere = std::string_view::npos;

struct Halves {
    std::string_view first;
    std::string_view second;
};

/// What stands between the first `open` and the last `close`, split at the last `separator`. Empty without them.
Halves halvesOf(std::string_view text, std::string_view open, std::string_view separator, std::string_view close) {
    // An empty `open` is found at 0 and an empty `close` at the end, so passing "" for both splits
    // the whole text.
    const size_t start = text.find(open);
    if (start == nowhere) return {};
    text.remove_prefix(start + open.size());
    const size_t end = text.rfind(close);
    if (end == nowhere) return {};
    text = text.substr(0, end);
    const size_t split = text.rfind(separator);
    if (split == nowhere) return {};
    return {text.substr(0, split), text.substr(split + separator.size())};
}

/// Reads "a, b". A part that is no number reads as 0, silently: documents are read as they come.
Vec2 numbersOf(Halves halves) {
    return {parseDecimal(halves.first).value_or(0), parseDecimal(halves.second).value_or(0)};
}

}  // namespace

Vec2 zc_pointFromString(std::string_view text) {
    return numbersOf(halvesOf(text, "{", ", ", "}"));
}

Size zc_sizeFromString(std::string_view text) {
    const auto [width, height] = zc_pointFromString(text);
    return {width, height};
}

ZCRect zc_rectFromString(std::string_view text) {
    // "{{1, 2}, {3, 4}}" loses its outer braces and splits at "}, {" into "1, 2" and "3, 4". These
    // have no braces left, hence the empty delimiters in the next calls.
    const auto [origin, size] = halvesOf(text, "{{", "}, {", "}}");
    const auto [width, height] = numbersOf(halvesOf(size, "", ", ", ""));
    return {numbersOf(halvesOf(origin, "", ", ", "")), {width, height}};
}

std::string zc_numberToString(double number) {
    return fmt::format("{:.14g}", number);
}

std::string zc_pointToString(Vec2 point) {
    // Doubled braces are literal ones in the format: (1.5, 2) gives "{1.5, 2}", which
    // `zc_pointFromString` reads back.
    return fmt::format("{{{}, {}}}", zc_numberToString(point.x), zc_numberToString(point.y));
}

void zc_printSize(Size size) {
    printLine("{{ size = {{ width: {:.14g} height: {:.14g} }}}}", size.width, size.height);
}

void zc_printRect(const ZCRect& rect) {
    printLine("{{ origin {{ x: {:.14g} y: {:.14g} }} size = {{ width: {:.14g} height: {:.14g} }}}}", rect.origin.x,
              rect.origin.y, rect.size.width, rect.size.height);
}

std::vector<Vec2> zc_quadFromSize(double width, double height) {
    const double x = width / 2;
    const double y = height / 2;
    // The order is meant for y pointing down: 4 by 2 gives (-2, 1), (-2, -1), (2, -1), (2, 1).
    return {{-x, y}, {-x, -y}, {x, -y}, {x, y}};
}

std::vector<Vec2> outlineOnScreen(std::vector<Vec2> points, Vec2 scale) {
    // Negating y mirrors the outline and so turns its winding round; reversing the points turns it
    // back. With scale (2, 2), the points (0, 0), (1, 0), (0, 1) become (0, -2), (2, 0), (0, 0).
    std::ranges::reverse(points);
    for (Vec2& point : points) point = {point.x * scale.x, -point.y * scale.y};
    return points;
}

std::vector<BodyShape> zc_polygonPointsFromStrings(const std::vector<std::vector<std::string>>& fixtures, Size scale,
                                                   const BodyShape& material) {
    std::vector<BodyShape> shapes;
    for (const auto& texts : fixtures) {
        std::vector<Vec2> points(texts.size());
        std::ranges::transform(texts, points.begin(), zc_pointFromString);
        shapes.emplace_back(material).geometry = PolygonShape{outlineOnScreen(points, {scale.width, scale.height})};
    }
    return shapes;
}

int zc_toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first because `clamp` would let it through, and converting it to `int` is
    // undefined. 2.9 gives 2, -2.9 gives -2, and 1e12 gives the largest `int`.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace tw::zonecraft
