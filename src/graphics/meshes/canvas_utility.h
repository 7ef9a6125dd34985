#pragma once

#include <span>

#include "graphics/meshes/stamps.h"

namespace tw::graphics {

/// Draws lines as single meshes of brush stamps: `app.service<CanvasUtility>()`. A mesh is made on the stage unless a
/// parent is given, with the middle of its stamps on the origin. No points give no mesh.
class CanvasUtility {
public:
    explicit CanvasUtility(App& app);

    /// Thin and faintly grey.
    BaseBrush defaultDottedLineBrush;

    /// One stamp on each point.
    Mesh* createMeshFromPoints(std::span<const Vec2> points, const BaseBrush& brush, Group* parent = nullptr) const;

    // These put a stamp every `interpolation` units along the line, and throw unless that is more than 0.
    Mesh* createContourMesh(std::span<const Vec2> points, double interpolation, const BaseBrush& brush) const;
    /// In dashes of 16 units, with gaps as long.
    Mesh* createDottedMesh(std::span<const Vec2> points, double interpolation, const BaseBrush& brush) const;

private:
    Engine& engine_;
};

}  // namespace tw::graphics
