#pragma once

#include <string>
#include <vector>

#include "runtime/display/stage.h"

namespace tw::driver {

/// An image or a text that is visible and on the screen.
struct Sighting {
    enum class Kind { Image, Text };

    Kind kind;
    std::string name;  ///< an image's path or frame name; a text's words
    Bounds box;        ///< content units
};

/// What a player would see, back to front.
std::vector<Sighting> look(Stage& stage);

/// The on-screen parts of the objects that listen for fingers, those of one parent together.
std::vector<std::vector<Bounds>> touchableAreas(Stage& stage);

}  // namespace tw::driver
