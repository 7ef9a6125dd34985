/*
 * Keeps a shape's values for a shader effect in four slots and supplies the built-in blur. A
 * parameter's name is looked up in the definition, which gives its slot and range. The blur runs
 * along rows first and then along columns, so its cost grows with the sum of the two sizes rather
 * than their product.
 */
#include "runtime/render/effect.h"

#include <algorithm>

#include "runtime/base/error.h"

namespace tw::inline runtime {
namespace {

std::string blurPass(std::string_view step, std::string_view axis) {
    // Doubled braces come out single; {0} is the step between samples and {1} the prefix of the
    // parameters read. A size of 8 reaches 4 texels each way, nine samples in all, and a size of 0
    // takes the middle one alone. Dividing by the summed weights keeps the brightness.
    return fmt::format(R"(
        vec4 shade(vec2 uv) {{
            float reach = floor({1}Size / 2.0);
            vec4 sum = vec4(0.0);
            float weights = 0.0;
            for (float i = -reach; i <= reach; ++i) {{
                float weight = exp(-i * i / (2.0 * {1}Sigma * {1}Sigma));
                sum += weight * textureLod(input0, uv + i * {0}, 0.0);
                weights += weight;
            }}
            return sum / weights;
        }})",
                       step, axis);
}

}  // namespace

EffectDefinition gaussianBlurDefinition() {
    return {.name = "gaussianBlur",
            .parameters = {{"horizontalSize", 0, 8, 0, 512},
                           {"horizontalSigma", 1, 128, 0.1, 512},
                           {"verticalSize", 2, 8, 0, 512},
                           {"verticalSigma", 3, 128, 0.1, 512}},
            .fragment = blurPass("vec2(0.0, texelSize.y)", "vertical"),
            .firstPass = blurPass("vec2(texelSize.x, 0.0)", "horizontal")};
}

Effect::Effect(std::string name, const EffectDefinition& definition)
    : name_(std::move(name)), definition_(&definition) {
    // Slots that no parameter claims stay 0.
    for (const auto& parameter : definition.parameters) slots_[parameter.slot] = parameter.initial;
}

Effect::Values Effect::values() const {
    Values values;
    std::ranges::transform(slots_, values.begin(), [](double value) { return static_cast<float>(value); });
    return values;
}

double Effect::get(std::string_view parameter) const {
    return slots_[find(parameter).slot];
}

void Effect::set(std::string_view parameter, double value) {
    const auto& found = find(parameter);
    // A "horizontalSigma" of 0 is stored as 0.1, which keeps the shader's divisor above zero.
    slots_[found.slot] = std::clamp(value, found.min, found.max);
}

const EffectDefinition::Parameter& Effect::find(std::string_view parameter) const {
    const auto found = std::ranges::find(definition_->parameters, parameter, &EffectDefinition::Parameter::name);
    require(found != definition_->parameters.end(), "the effect {} has no parameter {}", name_, parameter);
    return *found;
}

}  // namespace tw::inline runtime
