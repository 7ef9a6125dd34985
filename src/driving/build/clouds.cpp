/*
 * Spreads clouds evenly over a band reaching one screen width past both sides of the screen, then
 * moves each by its own speed and wraps those that leave.
 */
#include "driving/build/clouds.h"

#include "frame/app.h"

namespace tw::driving {

namespace {

constexpr double spacing = 800;
constexpr double highest = 100;  ///< below the top of the screen
constexpr double lowest = 600;
constexpr double cloudScale = 0.6;
constexpr size_t pictureCount = 4;
constexpr std::array speeds{0.2, 0.3, 0.4};

}  // namespace

Clouds::Clouds(Parent parent, App& app, Wind wind)
    : Group(parent),
      random_(app.engine.random),
      wind_(wind),
      bandLeft_(std::ceil(app.screen.L - app.screen.RW)),
      bandRight_(std::ceil(app.screen.R + app.screen.RW)) {
    const Screen& screen = app.screen;
    for (double x = bandLeft_; x <= bandRight_; x += screen.ppi(spacing)) {
        const size_t number = clouds_.size() % pictureCount + 1;
        DisplayObject& picture = app.images.newImageRect(*this, image(fmt::format("/scene/game/yun-{}.png", number)));
        picture.setPosition({x, screen.T + random_.between(highest, screen.ppi(lowest))});
        picture.setScale(cloudScale);
        clouds_.push_back({&picture, random_.pick(speeds)});
    }
}

void Clouds::drift() {
    for (auto& [picture, speed] : clouds_) {
        picture->translate({speed, 0});
        const Bounds box = picture->contentBounds();
        // Both ends are tested, since the camera can carry the group either way.
        if (box.xMin <= bandRight_ && box.xMax >= bandLeft_) continue;
        // The centre lands on the opposite edge, so half the cloud is inside the band and the next
        // test does not throw it straight back.
        picture->translate({(box.xMin > bandRight_ ? bandLeft_ : bandRight_) - box.center().x, 0});
        if (wind_ == Wind::Gusty) speed = random_.pick(speeds);
    }
}

}  // namespace tw::driving
