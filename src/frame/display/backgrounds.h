#pragma once

#include "frame/settings/screen.h"
#include "runtime/display/group.h"
#include "runtime/display/image_rect.h"

namespace tw::inline frame {

/// Moves the object by the screen's centre, so one at (0, 0) ends there.
inline void centerOnSceen(const Screen& screen, DisplayObject& object) {
    object.translate(screen.center());
}

/// The picture stretched over the safe area.
inline ImageRect& addFullScreenBackground(const Screen& screen, Group& parent, const FilePath& file) {
    auto& background = parent.add<ImageRect>(file, screen.size());
    centerOnSceen(screen, background);
    return background;
}

inline Rect& addFullScreenColorBackground(const Screen& screen, Group& parent, Color color) {
    auto& background = parent.add<Rect>(screen.size());
    background.setFillColor(color);
    centerOnSceen(screen, background);
    return background;
}

}  // namespace tw::inline frame
