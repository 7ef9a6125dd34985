/*
 * Draws small synthetic pictures through the registered effects and compares single pixels with
 * values worked out by hand. The fixture collects filters, composites and separately defined
 * effects under one set of names, which the tests loop over or look up. A probe names an effect,
 * its input pictures, a pixel and the expected colour; check renders it twice and joins colour and
 * alpha into one premultiplied value. Effects that move with time depend on the engine clock, so
 * those tests wait first, and the order of waits and captures matters.
 */
#include <fstream>
#include <set>

#include "graphics/effects/erase.h"
#include "graphics/effects/filter/aura.h"
#include "graphics/effects/filter/resize.h"
#include "graphics/effects/shader.h"
#include "runtime/display/text.h"
#include "runtime/render/png_codec.h"
#include "support/app_test.h"
#include "support/paths.h"

namespace tw::graphics {
namespace {

/// Pictures are this many texels wide and high, and are drawn at one pixel a texel.
constexpr int side = 100;

using Picture = std::function<Pixel(int x, int y)>;
/// Premultiplied, as a shader gives it.
using Rgba = std::array<double, 4>;

Picture flat(Pixel pixel) {
    return [=](int, int) { return pixel; };
}

/// Red grows to the right and green downwards, so a colour tells where it was read.
Pixel ramp(int x, int y) {
    // The largest value is 2 * 99 = 198, so nothing wraps round in a byte.
    return {static_cast<uint8_t>(2 * x), static_cast<uint8_t>(2 * y), 100, 255};
}

// Takes fractions as well, for effects that read between texels: an x of 40.5 gives a red of 81 /
// 255, which no single texel holds.
Rgba rampAt(double x, double y) {
    return {2 * x / 255, 2 * y / 255, 100.0 / 255, 1};
}

// One white texel on a clear ground, so whatever shows up elsewhere was spread or shifted by the
// effect.
Pixel speck(int x, int y) {
    return x == 50 && y == 50 ? Pixel{255, 255, 255, 255} : Pixel{};
}

// A hard vertical edge between texels 49 and 50, for effects that look at neighbouring alpha.
Pixel leftHalf(int x, int) {
    return x < 50 ? Pixel{255, 255, 255, 255} : Pixel{};
}

// One pixel to look at and the value expected there. An empty picture stands for no texture, and
// the last two fields have defaults so that most rows can leave them out.
struct Probe {
    std::string effect;
    Picture first;
    int x, y;
    Rgba expected;
    std::vector<std::pair<std::string, double>> parameters = {};
    Picture second = {};
};

class Effects : public test::AppTest {
protected:
    Effects() {
        // Merging takes entries out of its source, so it is given a copy and the service's own
        // table stays whole.
        names.merge(Shader::Names(shader.filters));
        // The prefix keeps a composite apart from a filter of the same name; both tables have a
        // "test". The sheet test also relies on it to tell which effects need a second picture.
        for (const auto& [name, registered] : shader.composites) names["composite " + name] = registered;
        names["aura"] = engine.graphics.defineEffect(filter::aura());
        names["resize"] = engine.graphics.defineEffect(filter::resize());
        names["erase"] = defineErase(engine.graphics);
    }

    std::shared_ptr<Texture> textureOf(const Picture& picture) const {
        // No picture means no texture, which is how procedural effects and plain filters are
        // drawn.
        if (!picture) return nullptr;
        Bitmap bitmap({side, side});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) bitmap.at(x, y) = picture(x, y);
        }
        return makeTexture(std::move(bitmap), size);
    }

    /// Over opaque black, which leaves the shader's colours as they are, and alone for its alpha.
    std::pair<Bitmap, Bitmap> render(const Probe& probe) {
        auto& shape = stage.add<Rect>(size);
        shape.setCompositeFill(textureOf(probe.first), textureOf(probe.second));
        shape.setEffect(names.at(probe.effect));
        for (const auto& [name, value] : probe.parameters) shape.setEffectParameter(name, value);
        // Two captures are needed because the opaque background hides the shape's own alpha, while
        // the capture without it keeps that alpha.
        std::pair pictures{engine.graphics.capture(shape, {.background = Color::black()}).value(),
                           engine.graphics.capture(shape).value()};
        // Later probes add their own shape to the same stage, so this one must not stay behind.
        shape.removeSelf();
        return pictures;
    }

    void check(std::initializer_list<Probe> probes) {
        for (const Probe& probe : probes) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", probe.effect, probe.x, probe.y));
            const auto [colors, alphas] = render(probe);
            const Pixel pixel = colors.at(probe.x, probe.y);
            const Rgba found{pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0, alphas.at(probe.x, probe.y).a / 255.0};
            // The tolerance is 0.01 of full scale, about two and a half steps of a byte, which
            // leaves room for rounding to bytes.
            EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(0.01), probe.expected));
        }
    }

    // This and the two members after it are initialised before the constructor's body, which reads
    // the service to fill the names.
    const Shader& shader = app.service<Shader>();
    // Dividing by the zoom makes the shape exactly 100 pixels wide and high whatever the
    // viewport's scale, so probe coordinates are both pixels and texels.
    const Size size = Size{side, side} * (1 / engine.viewport.pixelsPerUnit());
    Shader::Names names;
};

TEST_F(Effects, AllCompile) {
    // The counts catch an effect that is dropped from the tables, which the loop below could not
    // notice.
    EXPECT_EQ(shader.filters.size(), 24u);
    EXPECT_EQ(shader.composites.size(), 5u);
    EXPECT_EQ(shader.filters.at("test"), "filter.custom.test");
    EXPECT_EQ(shader.composites.at("test"), "composite.custom.test");
    for (const auto& [name, registered] : names) {
        const Status compiled = engine.graphics.compileEffect(registered);
        // The streamed reason is evaluated only when the expectation fails, so the error is not
        // asked for after a success.
        EXPECT_TRUE(compiled) << compiled.error().reason;
    }
}

// Laid out in one picture, build/release/tests/effects.png, for a person to look over. The procedural ones measure
// in texels, so they are given no picture to fill.
TEST_F(Effects, AllDrawOnOneSheet) {
    const std::set<std::string, std::less<>> procedural{
        "anti_aliase_test", "circle", "crunchy_gradient", "dynamic_neon_circle", "erase", "loading1", "snow", "snow1"};
    constexpr int columns = 6;
    const double cell = side / engine.viewport.pixelsPerUnit();
    auto& sheet = stage.add<Group>();
    wait(1300ms);  // mid-way through the animated ones
    int index = 0;
    for (const auto& [name, registered] : names) {
        // Integer division picks the row: index 7 goes to column 1 of row 1, at 1.8 cells across
        // and 1.4 down. The space beyond one cell leaves room for the label.
        const Vec2 corner{(index % columns) * cell * 1.8, (index / columns) * cell * 1.4};
        ++index;
        auto& shape = sheet.add<Rect>(Bounds{corner.x, corner.y, corner.x + cell, corner.y + cell});
        const bool composite = name.starts_with("composite");
        shape.setCompositeFill(procedural.contains(name) ? nullptr : textureOf(ramp),
                               composite ? textureOf(leftHalf) : nullptr);
        shape.setEffect(registered);
        auto& label = sheet.add<Text>(Text::Options{.text = name, .fontSize = cell / 7, .color = Color::white()});
        label.setPosition(corner + Vec2{cell / 2, cell * 1.15});

        // Each shape is captured by itself without a background, so a single pixel with some alpha
        // proves that the effect drew something.
        const Bitmap drawn = engine.graphics.capture(shape).value();
        EXPECT_TRUE(std::ranges::any_of(drawn.pixels(), [](Pixel pixel) { return pixel.a > 0; })) << name;
    }
    const Bitmap picture = engine.graphics.capture(sheet, {.background = Color::grey(0.25)}).value();
    std::ofstream(test::buildFolder() / "tests" / "effects.png", std::ios::binary) << encodePng(picture).value();
}

// Resizing rows follow from pixel centres: pixel 20 with scale_x 1 reads 20.5 * (1 + 1) - 0.5 =
// 40.5, and pixel 70 with scale_y -0.5 reads 70.5 * 0.5 - 0.5 = 34.75. Neighbouring rows such as
// "hole" at 59 and 60, or "color_ignore" with a red of 101 and 100, pin both sides of a threshold.
TEST_F(Effects, FiltersFollowTheirFormulas) {
    // An alpha of 128 is 0.502, so premultiplied white comes out near 0.5 in each channel.
    const Picture halfClear = flat({255, 255, 255, 128});
    // The speck under "blur" gives a fifth at its own place and two texels above but nothing
    // beside it, so that blur runs vertically. "aura" expects colour with zero alpha, which is
    // possible only because results are premultiplied.
    check({
        {"circle", {}, 50, 50, {1, 1, 1, 1}},
        {"circle", {}, 95, 50, {0.45, 0.45, 0.45, 0.45}},
        {"circle", {}, 90, 90, {}},
        {"circle", {}, 99, 50, {1, 1, 1, 1}, {{"softness", 0}}},
        {"erase", {}, 87, 50, {0.5, 0.5, 0.5, 0.5}},
        {"hole", ramp, 59, 50, {}},
        {"hole", ramp, 60, 50, rampAt(60, 50)},
        {"color", halfClear, 5, 5, {0.5, 0, 0, 0.5}, {{"g", 0}, {"b", 0}}},
        {"tint", flat({200, 0, 0, 128}), 5, 5, {0.5, 0.5, 0.5, 0.5}},
        {"color_ignore", flat({101, 164, 60, 255}), 5, 5, {}},
        {"color_ignore", flat({100, 164, 60, 255}), 5, 5, {0.392, 0.643, 0.235, 1}},
        {"clamp_to_border", ramp, 50, 75, rampAt(80.3, 80)},
        {"clamp_to_border", ramp, 63, 50, {}},
        {"clamp_to_border", ramp, 50, 94, {}},
        {"blur", speck, 50, 50, {0.2, 0.2, 0.2, 0.2}},
        {"blur", speck, 50, 48, {0.2, 0.2, 0.2, 0.2}},
        {"blur", speck, 51, 50, {}},
        {"fast_blur", ramp, 50, 50, {0, 0, 0, 0.3}},
        {"fast_blur", leftHalf, 55, 50, {0, 0, 0, 0.398}, {{"widthOffset", 10}, {"grey", 1}}},
        {"dropshadow", leftHalf, 51, 50, {0, 0, 0, 0.3 * 3 / 8}},
        {"shadow", speck, 58, 58, {0, 0, 0, 0.5}},
        {"test", halfClear, 50, 50, {0.5, 0.25, 0.25, 0.375}},
        {"aura", leftHalf, 51, 50, {0.4, 0.7, 0.3, 0}},
        {"anti_aliase", ramp, 20, 70, rampAt(20, 70), {{"w", 3}}},
        {"resize", ramp, 20, 70, rampAt(20, 70)},
        {"resize_bi_linear", ramp, 20, 70, rampAt(40.5, 34.75), {{"scale_x", 1}, {"scale_y", -0.5}}},
        {"resize_bell", ramp, 20, 30, rampAt(30.25, 45.25)},
    });
}

// The first picture is the one the effect is set on, the last entry of a row the second. For
// "alpha_mask" the second picture's alpha of 51 / 255 = 0.2 meets the mask's 0.5, giving a red of
// 0.1 while the alpha stays that of the mask.
TEST_F(Effects, CompositesFollowTheirFormulas) {
    const Picture red = flat({255, 0, 0, 255});
    const Picture blue = flat({0, 0, 255, 255});
    // With a scaleX of 2, pixel 30 of "eraser" reads the second picture at 30.5 * 2 = 61, beyond
    // the white half, so the red survives. In the wipe, blue's share at pixel 9 is 0.2375, or 9.5
    // / 40, and at pixel 40 it is complete.
    check({
        {"composite alpha_mask", flat({0, 255, 0, 128}), 5, 5, {0.1, 0, 0, 0.5}, {}, flat({255, 0, 0, 51})},
        {"composite texture_ignore", leftHalf, 20, 70, rampAt(40.5, 70), {{"scaleX", 2}}, ramp},
        {"composite texture_ignore", leftHalf, 60, 70, {}, {}, ramp},
        {"composite eraser", red, 20, 70, {}, {}, leftHalf},
        {"composite eraser", red, 30, 70, {1, 0, 0, 1}, {{"scaleX", 2}}, leftHalf},
        {"composite dual_texture_wipe", red, 9, 0, {0.7625, 0, 0.2375, 1}, {}, blue},
        {"composite dual_texture_wipe", red, 40, 0, {0, 0, 1, 1}, {}, blue},
        {"composite dual_texture_wipe", red, 99, 0, {1, 0, 0, 1}, {{"textureMix", 1.2}}, blue},
        {"composite test", leftHalf, 20, 50, {1, 0, 0, 1}, {}, red},
        {"composite test", leftHalf, 55, 50, {0, 0, 0, 0.7 * 3 / 8}, {}, red},
    });
}

// The expected values were worked out independently of the shaders.
TEST_F(Effects, AnimatedOnesFollowTheirFormulas) {
    // The expected values hold for this moment of the clock, so a different wait would need new
    // numbers.
    wait(1s);
    check({
        {"reflection", ramp, 60, 50, {0.471, 0.392, 0.392, 1}},
        {"reflection", ramp, 60, 70, {0.466, 0.4, 0.555, 1}},
        {"reflection", ramp, 60, 30, {0.282, 0.18, 0.559, 1}, {{"waterLevel", 0.4}}},
        {"reflection", ramp, 60, 70, {0.269, 0.353, 0.392, 1}, {{"waterLevel", 0.4}}},
        {"loading1", {}, 58, 55, {1, 0, 0, 1}},
        {"loading1", {}, 50, 40, {0, 1, 0, 1}},
        {"loading1", {}, 41, 54, {0, 0, 1, 1}},
        {"loading1", {}, 10, 80, {0, 0, 0, 1}},
        {"dynamic_neon_circle", {}, 80, 50, {0.101, 0.025, 0.052, 1}},
        {"dynamic_neon_circle", {}, 30, 25, {0.195, 0.486, 0.113, 1}},
        {"dynamic_neon_circle", {}, 35, 77, {0.061, 0.118, 0.25, 1}},
        {"anti_aliase_test", {}, 85, 85, {1, 0.6, 0, 1}},
        {"anti_aliase_test", {}, 69, 69, {0, 0, 0, 1}},
        {"anti_aliase_test", {}, 0, 0, {0.359, 0.61, 0.646, 1}},
        {"crunchy_gradient", {}, 5, 50, {}},
        {"crunchy_gradient", ramp, 50, 50, {}},
    });
}

// Their chance comes from the sine of large numbers, which no two processors agree on.
TEST_F(Effects, SnowIsSparseAndFalls) {
    for (const char* effect : {"snow", "snow1"}) {
        const Bitmap before = render({.effect = effect}).second;
        const auto flakes = std::ranges::count_if(before.pixels(), [](Pixel pixel) { return pixel.a > 20; });
        // More than 10 and fewer than 100 * 100 / 10 = 1000 pixels may be flakes, which bounds the
        // density without fixing where they fall.
        EXPECT_THAT(flakes, testing::AllOf(testing::Gt(10), testing::Lt(side * side / 10))) << effect;
        // No time has been waited since the first render, so the same picture must return; it also
        // shows that 5 is the same as leaving numFlakes unset.
        EXPECT_TRUE(render({.effect = effect, .parameters = {{"numFlakes", 5}}}).second == before) << effect;
        wait(200ms);
        EXPECT_FALSE(render({.effect = effect}).second == before) << effect;
    }
}

TEST_F(Effects, ShortcutsSetTheirParameters) {
    Rect& disc = shader.newCircle(stage, {10, 20}, 50);
    // The bounds are the centre plus and minus the radius: 10 - 50 = -40 up to 10 + 50 = 60
    // across.
    EXPECT_EQ(disc.contentBounds(), (Bounds{-40, -30, 60, 70}));
    EXPECT_EQ(disc.effect()->get("softness"), 0.05);

    // Registered names carry a prefix, as in "filter.custom.test", so only the end is compared.
    // Each shortcut replaces the disc's effect, so this must be asked before the next one is
    // called.
    const auto has = [&](std::string_view effect, std::string_view parameter, double value) {
        return disc.effect()->name().ends_with(effect) && disc.effect()->get(parameter) == value;
    };
    shader.reflection(disc);
    EXPECT_TRUE(has("reflection", "waterLevel", 0.6));
    shader.crunchy_gradient(disc, {0.1, 0.2, 0.3, 1});
    EXPECT_TRUE(has("crunchy_gradient", "color_b", 0.3));
    shader.resize_linear(disc, {1, 2});
    EXPECT_TRUE(has("resize_bi_linear", "scale_y", 2));
    // This shortcut sets "resize_bell", not the effect that the fixture registers as "resize".
    shader.resize(disc, {1, 2});
    EXPECT_TRUE(has("resize_bell", "scale_x", 1));
    shader.fast_blur(disc, 3, 4);
    EXPECT_TRUE(has("fast_blur", "heightOffset", 4));
    shader.snow1(disc, 5, 6);
    EXPECT_TRUE(has("snow1", "numFlakes", 6));
}

}  // namespace
}  // namespace tw::graphics
