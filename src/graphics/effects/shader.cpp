/*
 * Registers the filter and composite effects with the graphics engine once, when a `Shader` is
 * built, and keeps the names the engine answers. The other methods look up such a name by the
 * definition's own name and set it on a shape, mostly through `apply`, which also passes the
 * parameters. The lookup keys and parameter names are plain strings, so they must match those in
 * the effect headers exactly.
 */
#include "graphics/effects/shader.h"

#include "frame/app.h"
#include "graphics/effects/composite/alpha_mask.h"
#include "graphics/effects/composite/dual_texture_wipe.h"
#include "graphics/effects/composite/eraser.h"
#include "graphics/effects/composite/test.h"
#include "graphics/effects/composite/texture_ignore.h"
#include "graphics/effects/filter/anti_aliase.h"
#include "graphics/effects/filter/anti_aliase_test.h"
#include "graphics/effects/filter/blur.h"
#include "graphics/effects/filter/circle.h"
#include "graphics/effects/filter/clamp_to_border.h"
#include "graphics/effects/filter/color.h"
#include "graphics/effects/filter/color_ignore.h"
#include "graphics/effects/filter/colored_outline.h"
#include "graphics/effects/filter/crunchy_gradient.h"
#include "graphics/effects/filter/dropshadow.h"
#include "graphics/effects/filter/dynamic_neon_circle.h"
#include "graphics/effects/filter/fast_blur.h"
#include "graphics/effects/filter/hole.h"
#include "graphics/effects/filter/loading1.h"
#include "graphics/effects/filter/outline.h"
#include "graphics/effects/filter/reflection.h"
#include "graphics/effects/filter/resize_bell.h"
#include "graphics/effects/filter/resize_bi_linear.h"
#include "graphics/effects/filter/shadow.h"
#include "graphics/effects/filter/snow.h"
#include "graphics/effects/filter/snow1.h"
#include "graphics/effects/filter/test.h"
#include "graphics/effects/filter/time_dependent_color.h"
#include "graphics/effects/filter/tint.h"

namespace tw::graphics {
namespace {

// Takes functions rather than finished definitions, so each definition is built just before it is
// handed over.
Shader::Names defineAll(Graphics& graphics, std::initializer_list<EffectDefinition (*)()> effects) {
    Shader::Names names;
    for (const auto define : effects) {
        EffectDefinition definition = define();
        // The key must be read before the move below. In a single assignment the right side would
        // run first, and the name could already be moved away.
        std::string& registered = names[definition.name];
        registered = graphics.defineEffect(std::move(definition));
    }
    return names;
}

// The `using` stays inside the function because `filter` and `composite` both have a `test`.
Shader::Names defineFilters(Graphics& graphics) {
    using namespace filter;
    return defineAll(graphics, {circle,
                                hole,
                                dynamicNeonCircle,
                                crunchyGradient,
                                reflection,
                                loading1,
                                resizeBiLinear,
                                resizeBell,
                                outline,
                                shadow,
                                color,
                                timeDependentColor,
                                dropshadow,
                                blur,
                                fastBlur,
                                snow,
                                snow1,
                                tint,
                                colorIgnore,
                                clampToBorder,
                                coloredOutline,
                                antiAliase,
                                antiAliaseTest,
                                filter::test});
}

Shader::Names defineComposites(Graphics& graphics) {
    using namespace composite;
    return defineAll(graphics, {alphaMask, textureIgnore, eraser, dualTextureWipe, composite::test});
}

// Sets the effect before its parameters, since the parameter names belong to that effect.
void apply(Shape& object, std::string_view effect, std::initializer_list<std::pair<std::string_view, double>> values) {
    object.setEffect(effect);
    for (const auto& [parameter, value] : values) object.setEffectParameter(parameter, value);
}

}  // namespace

// Needs `app.engine.graphics` ready for use. Two separate tables keep the filter `test` and the
// composite `test` from overwriting each other.
Shader::Shader(App& app)
    : filters(defineFilters(app.engine.graphics)), composites(defineComposites(app.engine.graphics)) {}

Rect& Shader::newCircle(Group& parent, Vec2 center, double radius, double softness) const {
    auto& disc = parent.add<Rect>(Bounds::at(center).grown(radius));
    apply(disc, filters.at("circle"), {{"softness", softness}});
    return disc;
}

// The level is a share of the height from the top. At 0.6, a pixel at 0.7 mirrors the one at 2 *
// 0.6 - 0.7 = 0.5, shifted by the wave.
void Shader::reflection(Shape& object, double waterLevel) const {
    apply(object, filters.at("reflection"), {{"waterLevel", waterLevel}});
}

void Shader::loading1(Shape& object) const {
    object.setEffect(filters.at("loading1"));
}

// The definition declares a range of 0 to 1 for all four channels.
void Shader::crunchy_gradient(Shape& object, Color color) const {
    apply(object, filters.at("crunchy_gradient"),
          {{"color_r", color.r}, {"color_g", color.g}, {"color_b", color.b}, {"color_alpha", color.a}});
}

// A scale of 0 keeps the size and 1 halves it, because the shader then reads at twice the pixel's
// coordinate.
void Shader::resize_linear(Shape& object, Vec2 scale) const {
    apply(object, filters.at("resize_bi_linear"), {{"scale_x", scale.x}, {"scale_y", scale.y}});
}

void Shader::resize(Shape& object, Vec2 scale) const {
    apply(object, filters.at("resize_bell"), {{"scale_x", scale.x}, {"scale_y", scale.y}});
}

// The offsets set the direction as well as the step: (1, 0) blurs sideways only, (1, 1) along the
// diagonal. `grey` is not passed here; its initial value in the definition is 0.3.
void Shader::fast_blur(Shape& object, double widthOffset, double heightOffset) const {
    apply(object, filters.at("fast_blur"), {{"widthOffset", widthOffset}, {"heightOffset", heightOffset}});
}

void Shader::snow(Shape& object, double numSheets, double numFlakes) const {
    apply(object, filters.at("snow"), {{"numSheets", numSheets}, {"numFlakes", numFlakes}});
}

void Shader::snow1(Shape& object, double numSheets, double numFlakes) const {
    apply(object, filters.at("snow1"), {{"numSheets", numSheets}, {"numFlakes", numFlakes}});
}

// The name comes from `composites`, so looking it up in `filters` would not find it.
void Shader::alpha_mask(Shape& object) const {
    printLine("{}", composites.at("alpha_mask"));
    object.setEffect(composites.at("alpha_mask"));
}

}  // namespace tw::graphics
