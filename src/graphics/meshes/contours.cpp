/*
 * Draws a closed line of stamps round an outline taken from an image or a path file. Each public
 * function fetches the outline, already scaled, and hands it to `contourAround`, which picks the
 * brush and the solid or dotted style. The stamp spacing is applied after scaling, so it does not
 * grow with the outline.
 */
#include "graphics/meshes/contours.h"

#include "graphics/polygons/outlines.h"

namespace tw::graphics {
namespace {

enum class LineKind { Solid, Dotted };

Mesh* contourAround(App& app, Points outline, LineKind kind, const ContourStyle& style) {
    // The first point is repeated at the end so that the line also covers the closing edge. An
    // empty outline has no front and stays empty, which yields a null mesh.
    if (!outline.empty()) outline.push_back(outline.front());
    const auto& utility = app.service<CanvasUtility>();
    const BaseBrush& brush = style.brush ? *style.brush : utility.defaultDottedLineBrush;
    return kind == LineKind::Dotted ? utility.createDottedMesh(outline, style.interpolation, brush)
                                    : utility.createContourMesh(outline, style.interpolation, brush);
}

}  // namespace

Mesh* createCountourByImage(App& app, const std::string& filePath, double coarseness, const ContourStyle& style) {
    return contourAround(app, genOutlineByImage(app, filePath, coarseness, style.scale).points, LineKind::Solid, style);
}

Mesh* createContourByPSD(App& app, const std::string& dataFilePath, const ContourStyle& style) {
    return contourAround(app, genOutlineByPSD(app, dataFilePath, style.scale), LineKind::Solid, style);
}

Mesh* createDottedContourByImage(App& app, const std::string& filePath, double coarseness, const ContourStyle& style) {
    return contourAround(app, genOutlineByImage(app, filePath, coarseness, style.scale).points, LineKind::Dotted,
                         style);
}

Mesh* createDottedContourByPSD(App& app, const std::string& dataFilePath, const ContourStyle& style) {
    return contourAround(app, genOutlineByPSD(app, dataFilePath, style.scale), LineKind::Dotted, style);
}

}  // namespace tw::graphics
