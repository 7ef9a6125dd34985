/*
 * Drives two particle emitters from the frame loop. `Dust` stays at a fixed point of the screen
 * and takes its strength from the car, and its listener exists only between `start` and `stop`.
 * `Fountain` stands at a level object and keeps its listener for life, switching its emitter by
 * whether that object can be seen.
 */
#include "driving/actions/effects/particles.h"

#include "car/physics/vehicle.h"
#include "frame/app.h"
#include "runtime/particles/emitter.h"

namespace tw::driving {
namespace {

constexpr double backwards = -90;

Emitter::Options dustEmitter(const Screen& screen) {
    return {.type = {.images = {image("/scene/particle/smoke3.png")},
                     .size = Size{256, 256} * screen.IPAD_PRO,
                     .color = {1, 0.78, 0.39},
                     .blendMode = BlendMode::screen(),
                     .lifeTime = 1500ms,
                     .speed = 750,
                     .directionSpread = 30,
                     .weight = -0.25,
                     .rotationVariation = 360,
                     .scale = 0.2,
                     .scaleChange = 1.2,
                     .maxScale = 2,
                     .alpha = 0,
                     .fadeInSpeed = 1.2,
                     .fadeOutSpeed = 2,
                     .fadeOutDelay = 600ms},
            .rate = 200,
            .direction = backwards,
            .effectScale = 2};
}

Emitter::Options fountainEmitter() {
    return {.type = {.images = {image("/scene/particle/water_ps1.png")},
                     .size = {128, 128},
                     .anchor = {0.5, 0},
                     .lifeTime = 6000ms,
                     .speed = 250,
                     .speedVariation = 5,
                     .weight = 0.3,
                     .rotationVariation = 25,
                     .scale = 0.1,
                     .scaleVariation = 0.15,
                     .scaleChange = 0.39,
                     .alpha = 0,
                     .alphaVariation = 0.25,
                     .maxAlpha = 0.6,
                     .fadeInSpeed = 3,
                     .fadeOutSpeed = 1,
                     .fadeOutDelay = 1200ms},
            .rate = 10,
            .effectScale = 2.5};
}

}  // namespace

Dust::Dust(Parent parent, DrivingContext& ctx)
    : Group(parent), ctx_(ctx), emitter_(add<Emitter>(ctx.app.engine, dustEmitter(ctx.app.screen))) {
    // The car must exist when this is made; later frames do check for it.
    const Group& body = ctx.car->getBody();
    // Screen y grows downwards, so adding half the height to the body's centre gives its
    // underside.
    screenPoint_ = body.localToContent() + Vec2{0, body.contentHeight() / 2};
}

void Dust::start() {
    // The connection doubles as the running flag. Without this test a second call would add
    // another listener.
    if (frames_.connected()) return;
    frames_ = ctx_.app.engine.enterFrame.add(*this, [this] { enterFrame(); });
    // The emitter takes its step first, and must not find itself where it was left.
    enterFrame();
    emitter_.start();
}

void Dust::stop() {
    frames_.disconnect();
    emitter_.stop();
}

void Dust::enterFrame() {
    constexpr double speedShare = 0.3;
    constexpr double rateShare = 0.1;
    if (!ctx_.car) return stop();
    const car::Vehicle& car = *ctx_.car;
    // At a speed of 600 the particles leave at 180 and the rate is 60. In reverse the particle
    // speed turns negative, but the rate uses the absolute value, as a rate below zero makes no
    // sense.
    emitter_.type().speed = car.getSpeed() * speedShare;
    // In the air the rate drops to zero while the emitter keeps running, so dust already thrown up
    // can fade out and landing needs no restart.
    emitter_.setRate(car.isInTheAir() ? 0 : std::abs(car.getSpeed()) * rateShare);
    emitter_.setRotation(car.getBody().rotation() + backwards);
    // Worked out afresh at each frame, because the group may scroll with the level while the dust
    // must stay put on the screen.
    emitter_.setPosition(contentToLocal(screenPoint_));
}

Fountain::Fountain(Parent parent, App& app, DisplayObject& target)
    : Group(parent),
      screen_(app.screen.bounds()),
      target_(target),
      emitter_(add<Emitter>(app.engine, fountainEmitter())) {
    // Read once: the fountain does not follow a target that moves later.
    setPosition(target.position());
    // Lifts the emitter from the target's centre to its top edge, by 50 for a height of 100.
    emitter_.setY(-target.height() / 2);
    link(target, *this);
    app.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void Fountain::enterFrame() {
    if (!playing_) return;
    // Once the target has gone this is false, so a playing fountain stops.
    const bool isSeen = target_ && target_->contentBounds().overlaps(screen_);
    // Acts on a change alone, so a running emitter is not started anew at each frame.
    if (isSeen == emitter_.isEmitting()) return;
    isSeen ? emitter_.start() : emitter_.stop();
}

}  // namespace tw::driving
