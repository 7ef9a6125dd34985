#pragma once

#include <string_view>

#include "runtime/base/color.h"
#include "runtime/base/random.h"

namespace tw::inline frame {

/// From "rrggbbaa". Blanks and "#" are ignored; a digit that is missing or not hexadecimal reads as F.
Color hexColor(std::string_view text);
/// From "rrggbb", with no "#": a pair that is not hexadecimal reads as 01.
Color hex2rgb(std::string_view text, double alpha = 1);
/// From components of 0 to 255.
Color fromRGB(double red, double green, double blue);
Color randomColor(Random& random);

}  // namespace tw::inline frame
