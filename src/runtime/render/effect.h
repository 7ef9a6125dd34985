#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tw::inline runtime {

/// A shader that recolours a shape's fill, in GLSL ES 3.00 at high precision. Both stages may read:
///
///     sampler2D input0, input1   the fill and, of a composite, its second picture: premultiplied, clamped at the
///                                edges, white where there is none
///     vec2 texCoord              from (0, 0) at the top left to (1, 1)
///     vec4 texelSize             xy: one texel of input0 in texture coordinates; zw: one pixel in content units
///     float elapsed              game time in seconds
///     vec4 parameters            by slot; each parameter is also a float of its own name
struct EffectDefinition {
    enum class Category { Filter, Composite };

    struct Parameter {
        std::string name;
        int slot = 0;  ///< 0 to 3
        double initial = 0;
        double min = -std::numeric_limits<double>::infinity();
        double max = std::numeric_limits<double>::infinity();
    };

    Category category = Category::Filter;
    std::string name;
    std::vector<Parameter> parameters;
    /// Keeps the screen redrawing while the effect shows.
    bool isTimeDependent = false;
    /// Optional. Defines `void prepare()`, run for every vertex to set the `out` values that it declares.
    std::string vertex;
    /// Defines `vec4 shade(vec2 uv)`. The result is then multiplied by the shape's fill colour and alpha.
    std::string fragment;
    /// Optional. Like `fragment`, but run over the whole fill first; its picture becomes `input0`.
    std::string firstPass;
};

/// The built-in blur. Its parameters, in texels: "horizontalSize", "horizontalSigma", "verticalSize", "verticalSigma".
inline constexpr std::string_view gaussianBlurEffect = "filter.gaussianBlur";

EffectDefinition gaussianBlurDefinition();

/// An effect as one shape carries it, with that shape's values.
class Effect {
public:
    using Values = std::array<float, 4>;

    /// The definition has to outlive the effect.
    Effect(std::string name, const EffectDefinition& definition);

    const std::string& name() const { return name_; }
    const EffectDefinition& definition() const { return *definition_; }
    Values values() const;

    /// Both throw for a parameter that the effect lacks. A value is kept within its range.
    double get(std::string_view parameter) const;
    void set(std::string_view parameter, double value);

private:
    const EffectDefinition::Parameter& find(std::string_view parameter) const;

    std::string name_;
    const EffectDefinition* definition_;
    std::array<double, 4> slots_{};
};

}  // namespace tw::inline runtime
