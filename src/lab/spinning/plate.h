#pragma once

#include "frame/app.h"
#include "roles/skeleton_paths.h"
#include "runtime/display/snapshot.h"

namespace tw::lab {

inline std::string plateImage() {
    return roles::SkeletonPaths::materialPath() + "images/1.png";
}

/// Draws the plate into the canvas, and puts that on the centre of the screen.
inline void layPlate(App& app, Snapshot& canvas) {
    canvas.setCanvasMode(CanvasTexture::Mode::Discard);
    app.images.newImageRect(canvas.canvas(), plateImage());
    canvas.invalidateCanvas();
    canvas.setPosition(app.screen.center());
}

}  // namespace tw::lab
