/*
 * Runs emitters frame by frame and checks how many particles they hold, where these fly and when
 * they go. start() gives an emitter its picture and sets it going, then step() advances the clock,
 * 60 steps to the second. At a rate of 0.1 the first step emits one particle and the next is ten
 * seconds off, so front() is the one under test.
 */
#include "runtime/particles/emitter.h"

#include "runtime/render/png_codec.h"
#include "support/engine_test.h"

namespace tw::test {
namespace {

class EmitterTest : public EngineTest {
protected:
    EmitterTest() : EngineTest([](Engine::Options& options) { options.roots.resource = options.roots.caches; }) {
        // The resource root is the caches directory here, so the emitter finds this picture by its
        // plain name.
        engine.files.write({"dot.png", Directory::Caches}, encodePng(Bitmap({4, 4}, {255, 0, 0, 255})).value()).value();
    }

    Emitter& start(Group& parent, Emitter::Options options) {
        options.type.images = {"dot.png"};
        Emitter& emitter = parent.add<Emitter>(engine, options);
        emitter.start();
        return emitter;
    }

    bool showsDotAt(Vec2 point) {
        const Vec2 pixel = (point - Vec2{engine.viewport.visible().xMin, 0}) * engine.viewport.pixelsPerUnit();
        return engine.graphics.screenshot(stage).at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r > 200;
    }
};

TEST_F(EmitterTest, EmitsAtItsRateUntilItsDurationIsOver) {
    Emitter& steady = start(stage, {.type = {.lifeTime = 10s}, .rate = 40});
    Emitter& flash = start(stage, {.type = {.lifeTime = 10s}, .rate = 1, .duration = 1s});
    step();
    EXPECT_EQ(flash.particles().size(), 1);

    step(119);
    EXPECT_EQ(steady.particles().size(), 80);
    EXPECT_EQ(flash.particles().size(), 1);

    steady.setRate(0);
    flash.start();
    step(120);
    EXPECT_EQ(steady.particles().size(), 80);
    EXPECT_EQ(flash.particles().size(), 2);
}

TEST_F(EmitterTest, BlowsThroughItsAncestorsAndLeavesItsParticlesInTheLayer) {
    Group& layer = stage.add<Group>();
    layer.setPosition({500, 1000});
    Group& carrier = layer.add<Group>();
    carrier.setScale({-0.1, 0.1});
    Emitter& emitter = start(
        carrier,
        {.type = {.lifeTime = 2s, .speed = 100}, .rate = 0.1, .direction = -90, .effectScale = 3, .layer = layer});
    emitter.setPosition({-200, 0});
    step();
    carrier.translate({0, 700});
    step(60);

    // Direction -90 is left, which the carrier's negative x scale turns to the right. The emitter
    // stands at -200 * -0.1 = 20 in the layer, and one second at 100 * 3 adds 300: the carrier's
    // small scale does not slow the particle, nor does moving the carrier carry it along.
    EXPECT_THAT(emitter.particles().front().position, IsAt(320, 0));
    EXPECT_TRUE(showsDotAt({820, 1000}));
    EXPECT_EQ(layer.width(), 0);

    carrier.removeSelf();
    EXPECT_FALSE(showsDotAt({820, 1000}));
}

TEST_F(EmitterTest, BrakesFallsAndDriftsInAField) {
    const auto fly = [&](ParticleType type) {
        type.lifeTime = 10s;
        const Emitter& emitter = start(stage, {.type = type, .rate = 0.1});
        step(61);
        return emitter.particles().front().velocity;
    };
    // The first of the 61 steps emits and 60 move. Braking is exponential: 600 * e^-3 = 29.9.
    EXPECT_THAT(fly({.speed = 600, .speedChange = -3}), IsNear(0, -29.9, 0.1));
    EXPECT_THAT(fly({.weight = -0.5}), IsNear(0, -490.5, 0.1));
    EXPECT_THAT(fly({.fields = {{.radius = 300, .direction = 90, .strength = 7}}}), IsNear(7, 0, 0.1));
    EXPECT_THAT(fly({.fields = {{.center = {400, 0}, .radius = 300, .strength = 7}}}), IsAt(0, 0));
}

TEST_F(EmitterTest, ParticlesGoWhenOldFadedShrunkOrOffTheScreen) {
    const std::pair<ParticleType, int> framesLived[] = {
        {{.lifeTime = 500ms}, 30},
        {{.lifeTime = 9s, .alpha = 0, .maxAlpha = 0.5, .fadeInSpeed = 3, .fadeOutSpeed = 1, .fadeOutDelay = 1s}, 90},
        {{.lifeTime = 9s, .scale = 2, .scaleChange = -1}, 120},
        {{.lifeTime = 9s, .killOutsideScreen = true, .speed = 128}, 60},
    };
    for (const auto& [type, frames] : framesLived) {
        const Emitter& emitter = start(stage, {.type = type, .rate = 0.1});
        step(frames - 1);
        EXPECT_EQ(emitter.particles().size(), 1) << frames;
        step(5);
        EXPECT_EQ(emitter.particles().size(), 0) << frames;
    }
}

}  // namespace
}  // namespace tw::test
