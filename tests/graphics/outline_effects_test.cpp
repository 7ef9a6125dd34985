/*
 * Checks two outline effects and a time-dependent colour by the pixels they give at chosen moments
 * of the engine clock. The first test steps one full-screen shape through a table of times and
 * reads a screenshot. The second holds the clock in one phase and varies the picture's alpha, the
 * fill colour and the outline width instead, capturing a fresh shape for each case.
 */
#include "graphics/effects/shader.h"
#include "support/app_test.h"

namespace tw::graphics {
namespace {

using OutlineEffects = test::AppTest;

TEST_F(OutlineEffects, ChangeColourEverySecond) {
    const struct {
        const char* effect;
        Milliseconds time;
        Color overBlack;
    } cases[] = {
        {"outline", 500ms, {1, 0, 0}},
        {"colored_outline", 500ms, {0.5, 0.4, 0.4}},
        {"outline", 1s, {0.55, 0.55, 0.55}},
        {"colored_outline", 1s, {0.2, 1, 0.2}},
        {"outline", 2500ms, {1, 0, 0}},
        {"colored_outline", 2500ms, {0.157, 0.835, 0.835}},
        {"time_dependent_color", 3s, {0.4, 0.4, 0.4}},
    };
    engine.graphics.setClearColor(Color::black());
    // Filling the visible area guarantees that the pixel read below lies inside the shape.
    auto& shape = stage.add<Rect>(engine.viewport.visible());
    for (const auto& [effect, time, expected] : cases) {
        // The wait is whatever remains until the row's time, so rows must stay in rising order; an
        // earlier time after a later one would ask for a negative wait.
        wait(time - engine.clock.now());
        shape.setEffect(app.service<Shader>().filters.at(effect));
        const Pixel pixel = engine.graphics.screenshot(stage).at(300, 300);
        EXPECT_NEAR(pixel.r, 255 * expected.r, 1) << effect << time.count();
        EXPECT_NEAR(pixel.g, 255 * expected.g, 1) << effect << time.count();
        EXPECT_NEAR(pixel.b, 255 * expected.b, 1) << effect << time.count();
    }
}

// Only the picture's alpha reaches the silhouette, which the object's own colour then tints.
TEST_F(OutlineEffects, KeepOnlyThePicturesAlpha) {
    using Rgba = std::array<double, 4>;  // premultiplied
    // The effect, the picture's alpha, the object's colour and the outline's width.
    const std::tuple<const char*, uint8_t, Color, double, Rgba> cases[] = {
        {"outline", 128, Color::white(), 4, {0.275, 0.275, 0.275, 0.5}},
        {"outline", 128, Color::white(), 100, {0.275, 0.275, 0.275, 0.5}},
        {"outline", 255, {1, 0, 0}, 4, {0.55, 0, 0, 1}},
        {"outline", 0, Color::white(), 4, {0, 0, 0, 0}},
        {"colored_outline", 128, Color::white(), 0, {0.1, 0.5, 0.1, 0.45}},
        {"colored_outline", 0, Color::white(), 0, {0, 0, 0, 0}},
    };
    // Both effects then have the colours of the one-second rows above. For "outline" at alpha 128
    // that is 0.55 * 0.5 = 0.275, and a red fill at full alpha keeps only the red 0.55.
    wait(1500ms);                                                              // grey and green
    const Size size = Size{100, 100} * (1 / engine.viewport.pixelsPerUnit());  // 100 pixels
    for (const auto& [effect, alpha, fill, outlineWidth, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} over alpha {}", effect, alpha));
        auto& shape = stage.add<Rect>(size);
        // Its colours are those of a pixel that does not show through.
        shape.setFill(makeTexture(Bitmap({4, 4}, {40, 200, 90, alpha}), size));
        shape.setFillColor(fill);
        shape.setEffect(app.service<Shader>().filters.at(effect));
        // A width of zero in the table means that the parameter is left unset, as in the
        // "colored_outline" rows.
        if (outlineWidth) shape.setEffectParameter("outlineWidth", outlineWidth);
        // The centre pixel is read twice, over black for the premultiplied colour and without a
        // background for the alpha, which black would make opaque.
        const Pixel color = engine.graphics.capture(shape, {.background = Color::black()}).value().at(50, 50);
        const Pixel clear = engine.graphics.capture(shape).value().at(50, 50);
        const std::array<double, 4> found{color.r / 255.0, color.g / 255.0, color.b / 255.0, clear.a / 255.0};
        EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(0.01), expected));
        shape.removeSelf();
    }
}

}  // namespace
}  // namespace tw::graphics
