#pragma once

#include <string>
#include <vector>

#include "frame/settings/launch_settings.h"
#include "runtime/net/http_message.h"

namespace tw::inline frame {

class App;

/// The constants of play, and the child's progress.
struct GameSettings {
    double gridScale = 3.125;  ///< of the editor's grid
    double carScale = 0.2;     ///< of a saved car's pictures, and of the car in the road game
    double carScaleOld = 0.2;  ///< of the car under gravity, and the least in a small view
    double sceneScale = 1;     ///< of the driving scenes
    int current_level = 1;
    int current_next_level = 1;
    int openedLevelNum = 1;                 ///< whoever raises it stores it as `storedFiles::levelOpen`
    std::vector<std::string> levelSetting;  ///< the levels' names, in the order of play
    int runZoomRecord = 1;                  ///< the zoom choice, 1 or 2, while the car drives
    int buildZoomRecord = 1;                ///< and while props are placed
};

/// How to reach the sharing server.
class NetworkSettings {
public:
    NetworkSettings(const App& app, const LaunchSettings& launch);

    /// What every request carries. It holds the API key: never log it.
    HttpHeaders genHeaders() const;

    const std::string baseURL;  ///< ends in "/"
    const std::string test, upload, newest, best, json, report;
    const std::string digestPrefix;

private:
    std::string endpoint(std::string_view name) const;

    const App& app_;
    std::string apiKey_;
};

/// The settings of one run. None of them is saved from here.
struct AppConfig {
    /// Of `app`, only the members that stand before its `config` are used.
    AppConfig(const App& app, const LaunchSettings& launch);

    bool testMode = false;  ///< switched on by the home scene's hidden trigger
    std::string font = "ARLRDBD.TTF";
    bool music_state = true;
    int level_select_page = 1;
    std::string desktopPrefix;  ///< stands before the names of a few images
    bool isWidescreen = false;
    GameSettings game;
    NetworkSettings network;
};

}  // namespace tw::inline frame
