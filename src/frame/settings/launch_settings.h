#pragma once

#include <string>

namespace tw::inline frame {

/// What whoever starts the game decides. The defaults suit the stand-in server only.
struct LaunchSettings {
    std::string serverUrl = "http://127.0.0.1:8642/";
    std::string apiKey = "PLACEHOLDER00000000000";  ///< never logged
    std::string digestPrefix = "test";              ///< never logged
    bool develop = false;                           ///< debug lines and the monitor
};

}  // namespace tw::inline frame
