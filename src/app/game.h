#pragma once

#include <optional>

#include "app/splash.h"
#include "frame/app.h"

namespace tw::app {

/// One run of the whole game on an engine, from its splash on. It leaves the engine empty, ready for another.
class Game {
public:
    Game(Engine& engine, LaunchSettings settings);
    ~Game();

    /// Null for the first moments of the splash.
    App* app() { return app_ ? &*app_ : nullptr; }
    /// The logo has faded, and the first scene takes touches.
    bool isSplashOver() const { return app_ && !logo_; }

private:
    void start(Handle<Logo> logo);
    /// Begins what scenes after home will need, while home stands.
    void prefetchForLaterScenes(App& app);

    Engine& engine_;
    LaunchSettings settings_;
    Splash splash_;
    Handle<Logo> logo_;
    /// Until the `App` takes it.
    std::unique_ptr<ImageRegistry::SizesAside> imageSizes_;
    std::optional<App> app_;
};

}  // namespace tw::app
