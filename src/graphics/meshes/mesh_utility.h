#pragma once

#include <string>

#include "graphics/polygons/outlines.h"
#include "runtime/display/mesh.h"

namespace tw::graphics {

/// Fills outlines with plain triangles. Each mesh is made on the stage.
class MeshUtility {
public:
    explicit MeshUtility(App& app) : app_(app) {}

    /// Throws when the polygon cannot be cut into triangles.
    Mesh& create(const Polygon& poly) const;
    Mesh& createByImage(const std::string& filename, double coarseness = 2, double scale = 1) const;
    Mesh& createByPSD(const std::string& dataFilename, double scale = 1) const;

private:
    App& app_;
};

}  // namespace tw::graphics
