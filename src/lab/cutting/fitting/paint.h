#pragma once

#include <string>

#include "graphics/canvases/canvas_manager.h"
#include "roles/spine_object.h"

namespace tw::lab {

/// Lets fingers paint the materials of a figure, in colours from a row of pots.
class PaintStep : public Group {
public:
    /// `maskPath` is the folder of the materials' masks.
    PaintStep(Parent parent, App& app, std::string maskPath)
        : Group(parent), app_(app), maskPath_(std::move(maskPath)), painter_(app) {}

    void setTarget(roles::SpineObject& figure);
    void appear();
    void clear() { removeSelf(); }

private:
    App& app_;
    std::string maskPath_;
    graphics::CanvasManager painter_;
};

}  // namespace tw::lab
