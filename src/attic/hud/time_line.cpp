/*
 * Burns the fuse by the frames its owner passes to `clock`, with the spark on the moving edge.
 * Once the fuse is empty the bomb gives way to the explosion, and from there the engine's own
 * frames carry it to the end, even if the owner stops clocking.
 */
#include "attic/hud/time_line.h"

#include "attic/hud/sprays.h"
#include "frame/settings/assets.h"

namespace tw::attic {

TimeLine::TimeLine(Parent parent, App& app, Seconds time)
    : Group(parent), engine_(app.engine), timeLimit_(time / stepTime) {
    require(time > 0s, "a fuse needs some time to burn");
    const std::string fuse = image("/scene/penguin/fireLine.png");
    const Size size = app.images.sizeOf(fuse);
    // The fuse counts as burnt with 15 of its width left, so the spark travels the picture's width
    // less 15.
    fuse_ = add<DrainingBar>({.picture = fuse, .pictureSize = size, .window = size, .stub = 15});

    spark_ = createSpark(*this);
    spark_->setPosition({fuse_->edge(), 14});
    spark_->setFrame(1);

    bomb_ = app.images.newImageRect(*this, image("/scene/penguin/bomb.png"));
    bomb_->setPosition({size.width / 2 + 28, -5});

    explosion_ = createBomb(*this);
    explosion_->setPosition(bomb_->position());
    explosion_->setVisible(false);
}

void TimeLine::start() {
    if (isStarted()) return;
    phase_ = Phase::Burning;
    spark_->play();
}

void TimeLine::clock(double delta) {
    // Does nothing after the first call, so the spark is not restarted each time.
    start();
    if (isStoped()) return;
    // Goes on counting during the explosion, so it can pass the limit.
    timePast_ += delta;
    if (!fuse_->isEmpty()) {
        fuse_->drain(fuse_->length() * delta / timeLimit_);
        // The call that empties the fuse only moves the spark; the next one explodes. The phase
        // test keeps later calls from exploding again.
        spark_->setX(fuse_->edge());
    } else if (phase_ == Phase::Burning) {
        explode();
    }
}

void TimeLine::explode() {
    phase_ = Phase::Exploding;
    bomb_->setVisible(false);
    fuse_->setVisible(false);
    spark_->pause();
    spark_->setVisible(false);
    explosion_->setVisible(true);
    explosion_->play();

    watchingExplosion_ = engine_.enterFrame.add(*this, [this] {
        if (explosion_->isPlaying()) return;
        watchingExplosion_.disconnect();
        explosion_->setVisible(false);
        phase_ = Phase::Over;
    });
}

}  // namespace tw::attic
