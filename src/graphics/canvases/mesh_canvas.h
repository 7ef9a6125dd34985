#pragma once

#include "graphics/canvases/render_texture_canvas.h"

namespace tw::graphics {

/// Shows its picture on a mesh, which can be warped. It takes no touches until `setBrush`.
class MeshCanvas : public RenderTextureCanvas {
public:
    MeshCanvas(Parent parent, App& app, Size size, Mesh::Options meshParameters)
        : RenderTextureCanvas(parent, app, size, nullptr, WithoutView()), path_(add<Mesh>(std::move(meshParameters))) {
        path_->setFill(texture());
        view_ = path_;
    }

    Mesh& path() const { return *path_; }

private:
    Handle<Mesh> path_;
};

}  // namespace tw::graphics
