/*
 * Runs a timed sequence on a white sheet: the car zooms in, the screen area is captured and saved,
 * and the car shrinks away. Tweens and timers call one step after another, from the constructor to
 * `capture` to `leave`, which finally removes the whole group. The sequence takes about 1.9
 * seconds: 100 + 300 + 100 + 100 + 1000 + 300 ms.
 */
#include "front/galleries/photo_shoot.h"

#include "car/document/data_loader.h"
#include "frame/app.h"
#include "frame/display/backgrounds.h"

namespace tw::front {
namespace {

constexpr double tinyScale = 0.01;
constexpr Milliseconds beat = 100ms;
constexpr Milliseconds zoomTime = 300ms;
constexpr Milliseconds admiringTime = 1000ms;

Status saveAsPhoto(Engine& engine, const DisplayObject& picture, const Bounds& area) {
    const FilePath file("photo.png", Directory::Temporary);
    // A failed capture returns before anything is sent to the library. After a capture the
    // temporary file is removed whether or not saving worked, and the result reported is that of
    // the saving.
    if (Status captured = engine.graphics.captureToFile(picture, file, {.area = area}); !captured) return captured;
    Status saved = engine.desktop.saveToPhotoLibrary(file);
    std::ignore = engine.files.remove(file);
    return saved;
}

}  // namespace

Status PhotoShoot::start(MyScene& scene, const FilePath& document) {
    // The car is loaded into the scene's view first and moved onto the stand by the constructor.
    // If loading fails, no `PhotoShoot` is made.
    const auto car = car::load(scene.app, scene.view(), document);
    if (!car) return car.error();
    scene.view().add<PhotoShoot>(scene, **car);
    return {};
}

PhotoShoot::PhotoShoot(Parent parent, MyScene& scene, Group& car) : Group(parent), scene_(scene) {
    App& app = scene.app;
    app.touchRecord.addFunctionListener(addFullScreenColorBackground(app.screen, *this, Color::white()), TOUCH_BLOCKER);

    stand_ = add<Group>();
    stand_->insert(car);
    // Brings the car's middle to the stand's origin, so that it scales about its middle. Bounds
    // centred on (40, -10) move it by (-40, 10).
    car.translate(-stand_->localBounds().center());
    stand_->setPosition(app.screen.center());

    const auto grown = [this] { scene_.timerMgr.setTimeout(beat, [this] { capture(); }); };
    scene.transMgr.add(*stand_, {.time = zoomTime, .delay = beat, .scale = tinyScale, .alpha = 0, .onComplete = grown},
                       TransFunc::From);
}

void PhotoShoot::capture() {
    // Leaving is scheduled before the saving is tried, so the sheet also goes away after a
    // failure.
    scene_.timerMgr.setTimeout(beat, [this] { leave(); });
    App& app = scene_.app;
    if (const Status saved = saveAsPhoto(app.engine, *this, app.screen.bounds()); !saved) {
        app.log.error("the photo was not saved: {}", saved.error().reason);
        app.data.showStorageAlert();
    }
}

void PhotoShoot::leave() {
    scene_.transMgr.add(
        *stand_, {.time = zoomTime, .delay = admiringTime, .scale = tinyScale, .onComplete = [this] { removeSelf(); }});
}

}  // namespace tw::front
