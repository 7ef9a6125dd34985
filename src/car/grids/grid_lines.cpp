/*
 * Draws grids as rows of straight lines, for both `BaseGrid` and `Grids`. Each drawing method
 * picks an area, a shift and a line style, and `drawLines` does the rest. A shift of 0 puts lines
 * on the borders of cells, and -0.5 puts them through the middles.
 */
#include "car/grids/base_grid.h"
#include "car/grids/hairline.h"
#include "car/grids/numbered_grid.h"
#include "graphics/lines/dotted_line.h"
#include "runtime/display/shapes.h"
#include "runtime/display/stage.h"

// How both kinds of grid draw themselves.
namespace tw::car {

namespace {

using DrawLine = void (*)(Group& parent, Vec2 from, Vec2 to);

double lineWidthIn(const Group& parent) {
    // Two screen pixels, whatever the size of the content units.
    return 2 * hairline(parent.stage().viewport());
}

void drawSolid(Group& parent, Vec2 from, Vec2 to) {
    auto& line = parent.add<Line>(from, to);
    line.setStrokeColor(Color::grey(0, 0.5));
    line.setStrokeWidth(lineWidthIn(parent));
}

void drawDotted(Group& parent, Vec2 from, Vec2 to) {
    // Black at about 0.47 opacity, close to the solid lines' 0.5.
    parent.add<graphics::DottedLine>({.from = from,
                                      .to = to,
                                      .segmentWidth = 10,
                                      .interpolation = 8,
                                      .strokeWidth = lineWidthIn(parent),
                                      .color = Color::grey(0, 0x77 / 255.0)});
}

/// Lines across the area, a cell apart and `shift` cells off its corner, until they have passed its far edges.
void drawLines(Group& parent, const Bounds& area, Size cell, double shift, DrawLine draw) {
    // An area 100 high with cells of 30 gets rows 0 to 4, at 0, 30, 60, 90 and 120 from its top.
    // With a shift of -0.5 the same rows lie at -15, 15, 45, 75 and 105, so the first one is
    // outside the area.
    for (int row = 0; row <= std::ceil(area.height() / cell.height); ++row) {
        const double y = area.yMin + (row + shift) * cell.height;
        // Lines run only from edge to edge of the area, even where the last of them lies beyond
        // it.
        draw(parent, {area.xMin, y}, {area.xMax, y});
    }
    for (int column = 0; column <= std::ceil(area.width() / cell.width); ++column) {
        const double x = area.xMin + (column + shift) * cell.width;
        draw(parent, {x, area.yMin}, {x, area.yMax});
    }
}

// `BaseGrid` knows just its origin, so the caller's size is laid out from there; `Grids` has a
// region of its own and needs no such step.
Bounds areaFrom(Vec2 corner, Size size) {
    return Bounds{0, 0, size.width, size.height}.moved(corner);
}

}  // namespace

void BaseGrid::debugDraw(Group& parent, Size area) const {
    drawLines(parent, areaFrom(origin_, area), cell_, 0, drawSolid);
}

void BaseGrid::debugDrawSubGrid(Group& parent, Size area) const {
    drawLines(parent, areaFrom(origin_, area), cell_, -0.5, drawDotted);
}

void Grids::debugDraw(Group& parent) const {
    drawLines(parent, region_, cell_, 0, drawSolid);
}

}  // namespace tw::car
