/*
 * Derives the network addresses, request headers and screen-dependent game settings from the
 * launch settings and the app. The constructors read the engine, screen and stored data at once,
 * so those must be ready before an AppConfig is made.
 */
#include "frame/settings/app_config.h"

#include "frame/app.h"

namespace tw::inline frame {

NetworkSettings::NetworkSettings(const App& app, const LaunchSettings& launch)
    : baseURL(launch.serverUrl.ends_with('/') ? launch.serverUrl : launch.serverUrl + '/'),
      test(endpoint("test")),
      upload(endpoint("upload")),
      newest(endpoint("newest")),
      best(endpoint("best")),
      json(endpoint("json_file")),
      report(endpoint("report")),
      digestPrefix(launch.digestPrefix),
      app_(app),
      apiKey_(launch.apiKey) {}

std::string NetworkSettings::endpoint(std::string_view name) const {
    return fmt::format("{}api/vuri_vazar_u1/{}", baseURL, name);
}

// Built anew on each call, so an install id stored later is picked up; until then the header is
// empty.
HttpHeaders NetworkSettings::genHeaders() const {
    const Device& device = app_.engine.device;
    const PixelSize pixels = app_.engine.viewport.pixels;
    return {
        {"x-zivu-app", "ravu_zirir_overa_7dura"},
        {"x-zivu-key", apiKey_},
        {"x-zivu-ver", device.appVersion.empty() ? "1.0" : device.appVersion},
        {"x-zivu-model", device.model},
        {"x-zivu-platform", std::string(device.platformName())},
        {"x-zivu-device_id", device.id},
        {"x-zivu-install_id", app_.data.loadText(storedFiles::installId).value_or("")},
        {"x-zivu-screen_width", std::to_string(pixels.width)},
        {"x-zivu-screen_height", std::to_string(pixels.height)},
        {"x-zivu-json_ver", "1"},
    };
}

AppConfig::AppConfig(const App& app, const LaunchSettings& launch) : network(app, launch) {
    constexpr double widescreenRatio = 1.6;
    const PixelSize pixels = app.engine.viewport.pixels;
    // Height against width: 1920 by 1080 passes, as 1920 > 1728, but 2048 by 1536 does not.
    isWidescreen = pixels.height > widescreenRatio * pixels.width;
    if (app.pf.isMacOS()) desktopPrefix = "desktop-";

    game.carScaleOld /= app.screen.IPAD_PRO;
    game.sceneScale *= app.screen.IPAD_PRO;
    // A stored level below 1 is raised to 1.
    game.openedLevelNum = std::max(app.data.loadInteger(storedFiles::levelOpen, 1), 1);
    game.levelSetting = app.data.loadTexts("assets/levels/build/levels.setting", Directory::Resource);
    app.log.debug("###########\n{}", app.engine.device.id);
}

}  // namespace tw::inline frame
