#pragma once

#include <string>
#include <string_view>

namespace tw::inline frame {

/// The asset folders of the resource directory.
struct AssetFolders {
    std::string_view root = "assets";
    std::string_view images = "assets/images";
    std::string_view audios = "assets/audios";
    std::string_view spine = "assets/spine";
};

inline constexpr AssetFolders ASSETS;

// Each takes a name that begins with "/", as in "/scene/draw/grid.png".

inline std::string image(std::string_view name) {
    return std::string(ASSETS.images).append(name);
}

inline std::string sound(std::string_view name) {
    return std::string(ASSETS.audios).append(name);
}

inline std::string spine_assets(std::string_view name) {
    return std::string(ASSETS.spine).append(name);
}

}  // namespace tw::inline frame
