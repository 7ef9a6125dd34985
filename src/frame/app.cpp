/*
 * Builds the services that the game shares and takes them down in a fixed order.
 */
#include "frame/app.h"

#include "frame/sound/sound_table.h"

namespace tw::inline frame {

// Members are built in the order of their declaration in the class, which matters here: `log`
// needs `isSimulator`, and later services need `log`. `config` and `scenes` receive an `App` that
// is still under construction, so their constructors may use only the members declared before
// them.
App::App(Engine& engine, const LaunchSettings& launch, ImageRegistry::SizesAside* imageSizes)
    : engine(engine),
      isSimulator(launch.develop || engine.device.isSimulator),
      screen(engine.viewport, engine.device.safeInsets),
      pf(engine.device, engine.viewport.pixels),
      log({.debugMode = isSimulator}),
      fileUtil(engine.files),
      data(engine.files, engine.desktop, log),
      config(*this, launch),
      images(engine.files, engine.graphics, log, imageSizes),
      sounds(engine.audio, log, soundTable()),
      touchRecord(engine.input, log),
      touchManager(engine.input),
      screenCover(engine.stage.add<ScreenCover>(screen, touchRecord)),
      scenes(*this) {
    // A small child presses it by accident, so it must not close the game.
    backKey_ = engine.input.key.add([this](Key key) { return key == Key::Back && pf.isAndroid(); });
}

App::~App() {
    engine.clear();
    services_.clear();
}

}  // namespace tw::inline frame
