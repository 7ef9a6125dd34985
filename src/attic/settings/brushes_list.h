#pragma once

#include <string>
#include <vector>

#include "frame/settings/screen.h"

namespace tw::attic {

/// The brush colours of a painting toolbar.
struct BrushesList {
    struct Brush {
        std::string color;
        std::string image;  ///< pressed or not
        double y = 0;
        bool selected = false;    ///< at the start
        std::string memberColor;  ///< stands in for a colour that would not show
    };

    double toolbarWidth = 0;
    Size imageSize;
    double imageRealWidth = 0;
    std::vector<Brush> brushes;
};

BrushesList brushesList(const Screen& screen);

}  // namespace tw::attic
