/*
 * Draws debugging marks as objects added to the stage. Points go through localToContent first, so
 * marks show where the outline lies on screen rather than in its own coordinates. The dots stay on
 * the stage, as no code here takes them away, while the mesh removes itself.
 */
#include "graphics/polygons/poly_debug.h"

#include "frame/app.h"
#include "frame/display/world.h"
#include "runtime/display/mesh.h"
#include "runtime/display/shapes.h"

namespace tw::graphics {
namespace {

void addDot(Stage& stage, Vec2 position, double radius, Color color) {
    auto& dot = stage.add<Circle>(radius);
    dot.setPosition(position);
    dot.setFillColor(color);
}

void dotInTurn(Engine& engine, const Points& points, const DisplayObject& target, Color color, Milliseconds pace) {
    Milliseconds delay = 50ms;
    for (const Vec2 point : points) {
        // std::exchange hands out the old delay and stores the next, so a pace of 100ms gives dots
        // at 50, 150 and 250ms. The position is worked out now, so a dot marks where the target
        // was at the call, even if it has moved since.
        engine.timers.after(std::exchange(delay, delay + pace), [&engine, at = target.localToContent(point), color] {
            addDot(engine.stage, at, 5, color);
        });
    }
}

}  // namespace

void debugDrawVertices(App& app, const Polygon& polygon, const DisplayObject* coordinate, Color color) {
    Stage& stage = app.engine.stage;
    for (const Vec2 vertex : polygon.vertices()) {
        addDot(stage, (coordinate ? coordinate : &stage)->localToContent(vertex), 10, color);
    }
}

void debugDrawMesh(App& app, const Poly& poly) {
    auto& overlay = app.engine.stage.add<Group>();
    // The overlay repeats the target's place, rotation and scale, so the mesh can take its
    // vertices in the target's own coordinates.
    overlay.setPosition(poly.target().localToContent());
    overlay.setRotation(display::getWorldRotation(poly.target()));
    overlay.setScale(display::getWorldScale(poly.target()));

    auto& mesh = overlay.add<Mesh>({.vertices = poly.polygon.triangulateToIndices().coordinates});
    mesh.setPosition(mesh.centerOffset());
    mesh.setFillColor(debugRed.withAlpha(0.3));
    app.engine.timers.after(5s, overlay.whileAlive([&overlay] { overlay.removeSelf(); }));
}

void debugDraw(App& app, const Poly& poly, Color color) {
    dotInTurn(app.engine, poly.vertices, poly.target(), color, 100ms);
}

void debugDraw2(App& app, const Poly& poly, Color color) {
    dotInTurn(app.engine, poly.getPolygonVertices(), poly.target(), color, 50ms);
}

}  // namespace tw::graphics
