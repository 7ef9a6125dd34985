/*
 * Draws the mist, droplets and lightning of a storm with three emitters and a full-screen glare.
 * The constructor starts everything, and a frame listener then rolls the dice for bolts and
 * flickers and lets the glare fade. Visibility doubles as the running state: `pause` and `resume`
 * change it together with the emitters, and the frame listener does nothing while the group is
 * hidden.
 */
#include "driving/actions/effects/rain_particles.h"

namespace tw::driving {
namespace {

std::string particle(std::string_view name) {
    return image(fmt::format("/scene/particle/{}.png", name));
}

// The constructor puts this emitter at the screen's centre, so a radius of half the width lets
// mist begin anywhere from the left edge to the right.
Emitter::Options smoke(const Screen& screen) {
    return {.type = {.images = {particle("smoke3")},
                     .size = {128, 72},
                     .color = {0.78, 0.78, 1},
                     .blendMode = BlendMode::screen(),
                     .lifeTime = 7000ms,
                     .emissionRadius = screen.W / 2,
                     .speed = 20,
                     .speedVariation = 40,
                     .fields = {{.center = {screen.W, screen.H}, .radius = 300, .direction = 90, .strength = 7}},
                     .rotationVariation = 360,
                     .rotationChange = 10,
                     .scale = 0.5,
                     .scaleVariation = 0.25,
                     .scaleChange = 0.25,
                     .alpha = 0,
                     .alphaVariation = 0.15,
                     .fadeInSpeed = 0.035,
                     .fadeOutSpeed = 0.15,
                     .fadeOutDelay = 5000ms},
            .rate = 3,
            .direction = 160};
}

// Unlike the other two, this emitter has a duration: it runs for a second at a time, and `strike`
// starts it again for another bolt.
Emitter::Options flash() {
    return {.type = {.images = {particle("lightning3"), particle("lightning1"), particle("lightning2")},
                     .size = {64, 128},
                     .anchor = {0.5, 0},
                     .color = {0.86, 0.86, 1},
                     .blendMode = BlendMode::add(),
                     .lifeTime = 3000ms,
                     .killOutsideScreen = true,
                     .directionSpread = 45,
                     .scale = 1.5,
                     .scaleChange = 0.5,
                     .alpha = 0.5,
                     .alphaVariation = 0.25,
                     .fadeInSpeed = 6,
                     .fadeOutSpeed = 1.25},
            .rate = 1,
            .direction = 180,
            .duration = 1000ms};
}

Emitter::Options screenDrops() {
    return {.type = {.images = {particle("drops1"), particle("drops2"), particle("drops3")},
                     .size = {64, 64},
                     .lifeTime = 3000ms,
                     .killOutsideScreen = true,
                     .emissionRadius = 450,
                     .speed = 5,
                     .speedVariation = 45,
                     .rotationVariation = 360,
                     .scale = 0.01,
                     .scaleVariation = 0.1,
                     .scaleChange = 10,
                     .maxScale = 1.75,
                     .alpha = 0.3,
                     .alphaVariation = 0.2,
                     .fadeOutSpeed = 1,
                     .fadeOutDelay = 2500ms},
            .rate = 1,
            .direction = 160};
}

}  // namespace

RainParticles::RainParticles(Parent parent, App& app)
    : Group(parent),
      app_(app),
      glare_(add<ImageRect>(FilePath(particle("flash2")), app.screen.size())),
      emitters_{&add<Emitter>(app.engine, smoke(app.screen)), &add<Emitter>(app.engine, flash()),
                &add<Emitter>(app.engine, screenDrops())} {
    const Screen& screen = app.screen;
    glare_.setPosition(screen.center());
    // Starts out invisible; a strike or a flicker gives it its first light.
    glare_.setAlpha(0);
    glare_.setBlendMode(BlendMode::add());

    setEmitterPosition(Source::Smoke, screen.center());
    // A starting place for the first bolt, since `strike` picks a new one before later bolts.
    setEmitterPosition(Source::Flash, {screen.CX, screen.H * 0.1});
    setEmitterPosition(Source::ScreenDrops, screen.center());
    for (Emitter* emitter : emitters_) emitter->start();
    app.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void RainParticles::pause() {
    setVisible(false);
    for (Emitter* emitter : emitters_) emitter->stop();
}

void RainParticles::resume() {
    // Relies on `pause` having hidden the group. Hiding it by other means would leave the emitters
    // running, and this would then start them a second time.
    if (isVisible()) return;
    setVisible(true);
    for (Emitter* emitter : emitters_) emitter->start();
}

void RainParticles::enterFrame() {
    // Chances are per frame: at 60 frames a second, a bolt comes about every eight seconds and a
    // flicker about once a second.
    constexpr double boltChance = 1.0 / 500;
    constexpr double flickerChance = 1.0 / 60;
    constexpr double fadePerFrame = 0.03;
    if (!isVisible()) return;

    Random& random = app_.engine.random;
    if (random.chance(boltChance)) strike();
    // Comes after the strike, so when both fall in one frame the flicker's alpha replaces the 0.3
    // of the bolt. It can dim the glare as well as brighten it.
    if (random.chance(flickerChance)) glare_.setAlpha(random.between(0, 0.75));
    // The test keeps alpha from going below zero: 0.05 becomes 0.02 and then stays. A bolt's 0.3
    // takes about nine frames to fade.
    if (glare_.alpha() > fadePerFrame) glare_.setAlpha(glare_.alpha() - fadePerFrame);
}

void RainParticles::strike() {
    Random& random = app_.engine.random;
    Emitter& bolt = emitter(Source::Flash);
    // Moves the emitter before starting it, so that the new bolt appears at the new place, close
    // to the top of the screen.
    bolt.setX(random.integer(1, static_cast<int>(app_.screen.W)));
    bolt.setY(random.integer(0, 30));
    // Changes the emitter's own particle type, so the value holds until the next strike.
    bolt.type().scale = random.between(1, 1.5);
    bolt.start();
    glare_.setAlpha(0.3);
}

}  // namespace tw::driving
