#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/base/geometry.h"
#include "runtime/physics/body_shape.h"

namespace tw::zonecraft {

/// A rectangle as documents write it. They write colours the same way.
struct ZCRect {
    Vec2 origin;
    Size size;

    Bounds bounds() const { return {origin.x, origin.y, origin.x + size.width, origin.y + size.height}; }
    /// The fourth number is an alpha that nothing draws with.
    Color opaqueColor() const { return {origin.x, origin.y, size.width}; }

    friend bool operator==(const ZCRect&, const ZCRect&) = default;
};

// "{x, y}" and "{{x, y}, {width, height}}". Whatever is malformed reads as 0, without a word.
Vec2 zc_pointFromString(std::string_view text);
Size zc_sizeFromString(std::string_view text);
ZCRect zc_rectFromString(std::string_view text);

/// The shortest form, with up to 14 significant digits.
std::string zc_numberToString(double number);
/// Also serves for an object's `scale()`.
std::string zc_pointToString(Vec2 point);
void zc_printSize(Size size);
void zc_printRect(const ZCRect& rect);

/// The corners of a rectangle centred on the origin, from the bottom left one clockwise.
std::vector<Vec2> zc_quadFromSize(double width, double height);

/// Turns an outline with y up, as documents hold them, into a scaled one with y down, last point first.
std::vector<Vec2> outlineOnScreen(std::vector<Vec2> points, Vec2 scale);

/// One copy of `material` for each list of point texts, with that list as its outline.
std::vector<BodyShape> zc_polygonPointsFromStrings(const std::vector<std::vector<std::string>>& fixtures, Size scale,
                                                   const BodyShape& material);

/// Towards zero, and never past the range of an `int`.
int zc_toInt(double value);

constexpr bool zc_CheckSign(double value) {
    return value > 0;
}

}  // namespace tw::zonecraft
