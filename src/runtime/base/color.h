/*
 * Holds a colour with its opacity as a plain value, opaque white by default; components are not
 * clamped, and equality is exact.
 */
#pragma once

namespace tw::inline runtime {

/// Components from 0 to 1, not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color white() { return grey(1); }
    static constexpr Color black() { return grey(0); }
    static constexpr Color clear() { return grey(0, 0); }

    // Replaces the alpha instead of multiplying it.
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace tw::inline runtime
