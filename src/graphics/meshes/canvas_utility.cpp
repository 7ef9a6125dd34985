/*
 * Turns a run of points into one mesh of brush stamps. The contour and dotted variants first
 * respace the points evenly, the dotted one then drops those that fall in gaps, and both end in
 * `createMeshFromPoints`, which gives null for no points.
 */
#include "graphics/meshes/canvas_utility.h"

#include "frame/math/util.h"

namespace tw::graphics {
namespace {

constexpr double dashLength = 16;
constexpr double dashPeriod = 32;

}  // namespace

CanvasUtility::CanvasUtility(App& app) : defaultDottedLineBrush(app), engine_(app.engine) {
    defaultDottedLineBrush.loadPreset(brushPresets().at("brushContour"));
    defaultDottedLineBrush.setColor("#66666666");
    defaultDottedLineBrush.setSize(4);
}

Mesh* CanvasUtility::createMeshFromPoints(std::span<const Vec2> points, const BaseBrush& brush, Group* parent) const {
    if (points.empty()) return nullptr;
    return &addStamps(parent ? *parent : engine_.stage,
                      stampSquares(points, brush.size, stampTurnOf(brush), engine_.random), brush);
}

Mesh* CanvasUtility::createContourMesh(std::span<const Vec2> points, double interpolation,
                                       const BaseBrush& brush) const {
    return createMeshFromPoints(util::linearInterpolation(points, interpolation), brush);
}

Mesh* CanvasUtility::createDottedMesh(std::span<const Vec2> points, double interpolation,
                                      const BaseBrush& brush) const {
    const auto line = util::linearInterpolation(points, interpolation);
    const auto stepsIn = [&](double length) { return static_cast<size_t>(length / interpolation); };
    // At least 1, since a spacing above 32 would otherwise make the modulo below divide by 0. With
    // a spacing of 2 the period is 16 points and those at 0 to 8 are kept: nine stamps spanning 16
    // units, then nothing until the next dash at 32.
    const size_t period = std::max<size_t>(stepsIn(dashPeriod), 1);

    std::vector<Vec2> dashes;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i % period <= stepsIn(dashLength)) dashes.push_back(line[i]);
    }
    return createMeshFromPoints(dashes, brush);
}

}  // namespace tw::graphics
