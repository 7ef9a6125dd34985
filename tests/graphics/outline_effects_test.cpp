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
    auto& shape = stage.add<Rect>(engine.viewport.visible());
    for (const auto& [effect, time, expected] : cases) {
        wait(time - engine.clock.now());
        shape.setEffect(app.service<Shader>().filters.at(effect));
        const Pixel pixel = engine.graphics.screenshot(stage).at(300, 300);
        EXPECT_NEAR(pixel.r, 255 * expected.r, 1) << effect << time.count();
        EXPECT_NEAR(pixel.g, 255 * expected.g, 1) << effect << time.count();
        EXPECT_NEAR(pixel.b, 255 * expected.b, 1) << effect << time.count();
    }
}

}  // namespace
}  // namespace tw::graphics
