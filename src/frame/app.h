#pragma once

#include "frame/display/image_registry.h"
#include "frame/display/logo.h"
#include "frame/log/logger.h"
#include "frame/scenes/scene_helper.h"
#include "frame/services.h"
#include "frame/settings/app_config.h"
#include "frame/settings/assets.h"
#include "frame/settings/launch_settings.h"
#include "frame/settings/platform_tests.h"
#include "frame/settings/screen.h"
#include "frame/sound/sound_list.h"
#include "frame/storage/data_store.h"
#include "frame/storage/file_util.h"
#include "frame/touch/screen_cover.h"
#include "frame/touch/touch_manager.h"
#include "frame/touch/touch_record.h"
#include "runtime/engine.h"

namespace tw::inline frame {

/// The services that the whole game shares, for one run. Everything above the runtime is handed this.
class App {
public:
    /// The pages that the developer scenes come back to.
    struct PageInfo {
        int scene = 1;
        int course = 1;
        int gallery = 1;
    };

    /// `imageSizes`: the image registry's table, if it was begun beforehand.
    App(Engine& engine, const LaunchSettings& launch, ImageRegistry::SizesAside* imageSizes = nullptr);
    /// Takes the scenes and the stage down before the services that they use.
    ~App();

    /// The run's one object of a class from a higher layer, made from this `App&` on first use.
    template <typename Service>
    Service& service() {
        return services_.get<Service>(*this);
    }

    /// Null unless it has been made.
    template <typename Service>
    Service* findService() const {
        return services_.find<Service>();
    }

    Engine& engine;
    /// The development environment.
    const bool isSimulator;
    const Screen screen;
    const PlatformTests pf;
    Logger log;
    const FileUtil fileUtil;
    const DataStore data;
    AppConfig config;
    ImageRegistry images;
    SoundList sounds;
    TouchRecordMgr touchRecord;
    TouchManager touchManager;
    ScreenCover& screenCover;
    SceneHelper scenes;
    PageInfo pageInfo;
    /// The splash, until the home scene takes it down.
    Handle<Logo> logo;

private:
    Subscription backKey_;
    Services services_;
};

}  // namespace tw::inline frame
