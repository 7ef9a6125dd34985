/*
 * Shows scissors as one picture used twice, the second time mirrored, and snips by turning the
 * halves against each other in an endless tween. Pausing cancels the tween and leaves them wide
 * open.
 */
#include "lab/cutting/library/scissor.h"

#include "frame/settings/assets.h"

namespace tw::lab {

Scissor::Scissor(Parent parent, App& app) : Group(parent), app_(app) {
    for (const double side : {1, -1}) app.images.newImageRect(*this, image("/scene/draw/scissor.png")).setYScale(side);
    open(1);
    setVisible(false);
}

void Scissor::startDrag() {
    snipping_.cancel();
    snipping_ = app_.engine.tweens.run(*this, {.time = 300ms,
                                               .easing = Easing::ContinuousLoop,
                                               .iterations = forever,
                                               .onProgress = [this](double shut) { open(1 - shut); }});
}

void Scissor::pauseCut() {
    snipping_.cancel();
    open(1);
}

void Scissor::open(double share) {
    constexpr double widest = 20;  // degrees
    // The mirrored half has a y scale of -1, so a share of 1 puts the halves at -20 and 20
    // degrees, and 0 closes both. Any other child would be turned too.
    for (DisplayObject* half : childView()) half->setRotation(-half->yScale() * widest * share);
}

}  // namespace tw::lab
