/*
 * Fills a polygon, or an outline fetched from an image or path file, with a mesh of separate
 * triangles on the stage.
 */
#include "graphics/meshes/mesh_utility.h"

#include "frame/app.h"

namespace tw::graphics {

Mesh& MeshUtility::create(const Polygon& poly) const {
    Points corners;
    for (const Polygon& triangle : poly.triangulate()) {
        // Triangles the polygon check rejects are left out. No indices are passed, so each three
        // corners in a row make one triangle.
        if (triangle.isLegal()) corners.insert(corners.end(), triangle.vertices().begin(), triangle.vertices().end());
    }
    return app_.engine.stage.add<Mesh>({.vertices = std::move(corners)});
}

Mesh& MeshUtility::createByImage(const std::string& filename, double coarseness, double scale) const {
    return create(Polygon(genOutlineByImage(app_, filename, coarseness, scale).points));
}

Mesh& MeshUtility::createByPSD(const std::string& dataFilename, double scale) const {
    return create(Polygon(genOutlineByPSD(app_, dataFilename, scale)));
}

}  // namespace tw::graphics
