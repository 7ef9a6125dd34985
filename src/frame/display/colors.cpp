/*
 * Makes colours with components from 0 to 1 out of text or numbers up to 255. hexColor first
 * tidies its text to eight digits, so the lenient pair reading in component meets only whole pairs
 * there.
 */
#include "frame/display/colors.h"

#include <cctype>
#include <charconv>
#include <string>

#include "runtime/base/error.h"

namespace tw::inline frame {
namespace {

constexpr double full = 255;

/// The component that the `index`th pair of digits gives.
double component(std::string_view digits, size_t index) {
    // The cap keeps substr from throwing on short text; the empty pair then fails to parse and
    // counts as 1.
    const std::string_view pair = digits.substr(std::min(2 * index, digits.size()), 2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    return (error == std::errc() && end == pair.data() + pair.size() ? value : 1) / full;
}

}  // namespace

Color hexColor(std::string_view text) {
    std::string digits;
    for (const unsigned char c : text) {
        if (c != '#' && c != ' ') digits += std::isxdigit(c) ? static_cast<char>(c) : 'F';
    }
    // Also cuts longer text. "#f80" becomes "f80FFFFF", read as f8, 0F, FF and an opaque FF.
    digits.resize(8, 'F');
    return hex2rgb(digits, component(digits, 3));
}

Color hex2rgb(std::string_view text, double alpha) {
    return {component(text, 0), component(text, 1), component(text, 2), alpha};
}

Color fromRGB(double red, double green, double blue) {
    for (const double value : {red, green, blue}) {
        require(value >= 0 && value <= full, "value {} is not in the range 0 - 255", value);
    }
    return {red / full, green / full, blue / full};
}

Color randomColor(Random& random) {
    return {random.unit(), random.unit(), random.unit()};
}

}  // namespace tw::inline frame
