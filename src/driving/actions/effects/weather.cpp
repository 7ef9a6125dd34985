/*
 * Moves a fixed set of pictures once a frame to give rain or snow. The constructors fill the set,
 * and the base class passes the engine's frame event on to enterFrame while the group is visible.
 * Visibility is the whole running state: setRunning changes it and then tells the subclass, which
 * lets rain halt its particles too.
 */
#include "driving/actions/effects/weather.h"

#include "driving/actions/effects/rain_particles.h"

namespace tw::driving {
namespace {

Vec2 wholePointIn(const Bounds& box, Random& random) {
    const auto between = [&](double low, double high) -> double {
        return random.integer(static_cast<int>(low), static_cast<int>(high));
    };
    return {between(box.xMin, box.xMax), between(box.yMin, box.yMax)};
}

}  // namespace

Weather::Weather(Parent parent, App& app) : Group(parent) {
    app.engine.enterFrame.add(*this, [this] {
        if (isVisible()) enterFrame();
    });
}

void Weather::setRunning(bool running) {
    // Returning here keeps a repeated pause or resume from reaching the hook a second time.
    if (running == isVisible()) return;
    setVisible(running);
    onRunningChanged(running);
}

Rain::Rain(Parent parent, App& app, Options options)
    : Weather(parent, app), floor_(options.floor.value_or(app.screen.RH - 20)) {
    const Screen& screen = app.screen;
    const Bounds starts = Bounds{screen.L, screen.T, screen.RW, screen.B}.moved({0, -100});
    const FilePath file(image("/scene/game/raindrop.png"));
    for (int i = 0; i < options.count; ++i) {
        auto& picture = add<ImageRect>(file, Size{options.width, options.length});
        picture.setRotation(4 + toRadians(options.angle));
        picture.setAlpha(options.alpha);
        picture.setPosition(wholePointIn(starts, app.engine.random));
        drops_.push_back({&picture, picture.position()});
    }
    particles_ = add<RainParticles>(app);
}

void Rain::enterFrame() {
    constexpr Vec2 fall{-8.75, 50.4};
    for (const auto& [picture, start] : drops_) {
        // The test comes before the step, so a drop may pass the floor by up to one step: with the
        // floor at 700, one at 690 goes to 740.4 and returns to its own start in the next frame.
        // Separate starts keep the random spread.
        picture->setPosition(picture->y() < floor_ ? picture->position() + fall : start);
    }
}

void Rain::onRunningChanged(bool running) {
    running ? particles_->resume() : particles_->pause();
}

Snow::Snow(Parent parent, App& app, Options options)
    : Weather(parent, app), edges_(options.edges.value_or(app.engine.viewport.visible())) {
    Random& random = app.engine.random;
    const FilePath file(image("/scene/game/snowflake.png"));
    for (int i = 0; i < options.count; ++i) {
        const double size = random.integer(4, 20);
        auto& picture = add<ImageRect>(file, Size{size, size});
        picture.setAlpha(options.alpha);
        picture.setPosition(wholePointIn(edges_.moved({0, -36}), random));
        // This gives 2 to 4 units a frame.
        flakes_.push_back({&picture, random.integer(50, 100) * 0.04});
    }
}

void Snow::enterFrame() {
    constexpr double outOfSight = 20;
    for (const auto& [picture, speed] : flakes_) {
        // The x stays the same, so a flake falls in one column for good. It returns 20 above the
        // edge, the size of the largest flake.
        picture->setY(picture->y() < edges_.yMax ? picture->y() + speed : edges_.yMin - outOfSight);
    }
}

}  // namespace tw::driving
