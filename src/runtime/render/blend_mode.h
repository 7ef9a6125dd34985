#pragma once

#include <optional>
#include <string_view>

namespace tw::inline runtime {

enum class BlendFactor : unsigned char {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    DstColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
};

/// What a new (premultiplied) pixel and the one beneath are multiplied by before they are added up.
struct BlendMode {
    BlendFactor srcColor = BlendFactor::One;
    BlendFactor dstColor = BlendFactor::OneMinusSrcAlpha;
    BlendFactor srcAlpha = srcColor;
    BlendFactor dstAlpha = dstColor;

    static constexpr BlendMode normal() { return {}; }
    static constexpr BlendMode add() { return {BlendFactor::One, BlendFactor::One}; }
    static constexpr BlendMode multiply() { return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendMode screen() { return {BlendFactor::One, BlendFactor::OneMinusSrcColor}; }
    /// Clears what lies beneath.
    static constexpr BlendMode erase() { return {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}; }
    /// Takes the place of what lies beneath.
    static constexpr BlendMode replace() { return {BlendFactor::One, BlendFactor::Zero}; }

    /// One of the above.
    static constexpr std::optional<BlendMode> named(std::string_view name) {
        if (name == "normal") return normal();
        if (name == "add") return add();
        if (name == "multiply") return multiply();
        if (name == "screen") return screen();
        if (name == "erase") return erase();
        if (name == "replace") return replace();
        return std::nullopt;
    }

    friend constexpr bool operator==(const BlendMode&, const BlendMode&) = default;
};

}  // namespace tw::inline runtime
