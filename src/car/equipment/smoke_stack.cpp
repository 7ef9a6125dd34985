/*
 * Shows a sticker and lets an emitter blow particles from its mouth at a rate that follows the
 * car's speed. Each kind of stack is a `StackDesign`; the teapot and the bubble horn start from
 * the chimney's and change what differs, so a new chimney value reaches them too unless they set
 * their own. The constructor builds the emitter from the design, and starting or stopping the
 * equipment merely switches that emitter.
 */
#include "car/equipment/smoke_stack.h"

#include "car/parts/config.h"
#include "frame/app.h"
#include "frame/game_context.h"
#include "frame/settings/assets.h"
#include "runtime/particles/emitter.h"

namespace tw::car {

namespace {

struct StackDesign {
    Vec2 mouth;  ///< from the middle of the sticker, in its pixels
    Emitter::Options emitter;
    double idleRate = 0;  ///< particles a second for each unit of drive speed, below the working speed
};

std::string particleImage(std::string_view name) {
    return image(fmt::format("/scene/particle/equips-{}.png", name));
}

StackDesign chimney() {
    const ParticleType smoke{.images = {particleImage("yan-1")},
                             .lifeTime = 1500ms,
                             .speed = 600,
                             .speedChange = -3,
                             .rotationVariation = 360,
                             .scale = 0.2,
                             .scaleChange = 1.2,
                             .maxScale = 1.3,
                             .alpha = 0.5,
                             .fadeInSpeed = 2,
                             .fadeOutSpeed = 2,
                             .fadeOutDelay = 100ms};
    return {.mouth = {0, -240}, .emitter = {.type = smoke, .rate = 40}};
}

StackDesign teapot() {
    StackDesign design = chimney();
    design.emitter.direction = 20;
    // The mouth is given as if the sticker stood upright and is then turned with the direction of
    // the steam: (80, -140) turned by 20 degrees is about (123, -104).
    design.mouth = Vec2{80, -140}.rotated(design.emitter.direction);

    ParticleType& steam = design.emitter.type;
    steam.images = {particleImage("yan-2")};
    steam.speed = 750;
    steam.directionSpread = 30;
    steam.maxScale = 1;
    steam.fadeOutDelay = 200ms;
    return design;
}

StackDesign bubbleHorn(double partScale) {
    StackDesign design = chimney();
    design.emitter.direction = -71;
    design.mouth = Vec2{100, -250}.rotated(design.emitter.direction);
    design.emitter.rate = 35;
    // The sticker's own scale is handed on, so the bubbles' effect depends on the size of the
    // part; the other two designs leave it out.
    design.emitter.effectScale = partScale;
    design.idleRate = 0.5;

    ParticleType& bubbles = design.emitter.type;
    bubbles.images = {particleImage("qipao-1"), particleImage("qipao-2"), particleImage("qipao-3"),
                      particleImage("qipao-4")};
    bubbles.lifeTime = 3000ms;
    bubbles.speed = 1200;
    bubbles.directionSpread = 100;
    // Bubbles start at 2 and shrink, where chimney smoke starts at 0.2 and grows. The chimney's
    // `maxScale` of 1.3 lies below that start, so it has to be raised too.
    bubbles.scale = bubbles.maxScale = 2;
    bubbles.scaleChange = -1.5;
    bubbles.alpha = 0.7;
    bubbles.fadeOutDelay = 200ms;
    return design;
}

StackDesign designOf(EquipAnimation animation, const PartView& part) {
    if (animation == EquipAnimation::Stack1) return chimney();
    // Whatever is neither `Stack1` nor `Stack2` becomes a bubble horn, so a further kind needs a
    // branch here.
    return animation == EquipAnimation::Stack2 ? teapot() : bubbleHorn(std::abs(part.xScale()));
}

}  // namespace

SmokeStack::SmokeStack(Parent parent, GameContext& ctx, EquipAnimation animation, const PartView& part,
                       SpeedGauge speed)
    : Equipment(parent, animation, part) {
    App& app = ctx.app;
    app.service<Config>().createBlock(*this, part.name);

    StackDesign design = designOf(animation, part);
    // `this->` is needed, because the constructor's parameter hides the method of the same name.
    design.emitter.layer = this->parent();
    emitter_ = add<Emitter>(app.engine, design.emitter);
    // The mouth is in picture pixels, and the screen's factor brings it to the size at which the
    // sticker is shown.
    emitter_->setPosition(design.mouth * app.screen.IPAD_PRO);

    // Without a gauge the emitter keeps the full rate of its design.
    if (!speed) return;
    app.engine.enterFrame.add(*this, [this, speed, fullRate = design.emitter.rate, idleRate = design.idleRate] {
        const double pace = std::abs(speed());
        // The bubble horn gives 20 bubbles a second at speed 40 or -40, and its full 35 from 50
        // on. The other stacks have an idle rate of 0 and give nothing below 50.
        emitter_->setRate(pace < workingSpeed ? pace * idleRate : fullRate);
    });
}

void SmokeStack::onStart() {
    emitter_->start();
}

void SmokeStack::onStop() {
    emitter_->stop();
}

}  // namespace tw::car
