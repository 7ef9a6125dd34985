#pragma once

#include <fmt/format.h>

#include "frame/settings/assets.h"

namespace tw::editor {

/// The path of a picture of the editor's toolbars and panels.
inline std::string layoutImage(std::string_view name) {
    return image(fmt::format("/scene/draw/layout/{}.png", name));
}

}  // namespace tw::editor
