/*
 * Turns the outline of an image into things to show or to walk along: a line, a row of small dots,
 * or one dot per edge together with the points. Each way reads the polygon from the image first,
 * which throws if there is no usable one, and then lays it over the object's picture. The line and
 * the small dots use content coordinates, while the edge dots lie around the origin and suit a
 * parent whose origin is the picture's middle.
 */
#include "lab/cutting/library/outline.h"

#include "frame/display/colors.h"
#include "frame/display/shape_helpers.h"
#include "frame/math/points.h"
#include "frame/settings/assets.h"

namespace tw::lab::outline {

using graphics::Points;
using graphics::Polygon;

namespace {

Polygon read(App& app, const std::string& imgPath) {
    app.images.sizeOf(imgPath);  // throws unless it is registered
    Polygon polygon(getImgPolygonShape(app.engine.graphics, imgPath).value());
    require(polygon.isLegal(), "{} has no outline to cut along", imgPath);
    return polygon;
}

/// With the middle of the object's picture on `center`, and turned about that.
Polygon placed(Polygon polygon, const DisplayObject& object, Vec2 center, double degrees) {
    // A 100 by 60 picture centred on (300, 200) is moved by (250, 170), which brings its middle
    // there. The centroid has to be set before the turn, which goes about it.
    polygon.move(center - Vec2{object.width(), object.height()} / 2);
    polygon.setCentroid(center);
    polygon.rotate(toRadians(degrees));
    return polygon;
}

Points closed(Points ring) {
    ring.push_back(ring.front());
    return ring;
}

/// Points at least that far apart, out of one for every unit of the line.
Points spacedAlong(const Points& line, double spacing) {
    Points kept{line.front()};
    for (size_t i = 1; i < line.size(); ++i) {
        const double length = distance(line[i - 1], line[i]);
        // A stretch of 5.4 gives 6 tries, at 0 to 5 from its start; one of up to 2 gives only its
        // start. The end of a stretch is tried as the start of the next.
        const int units = length > 2 ? static_cast<int>(std::ceil(length)) : 1;
        for (int unit = 0; unit < units; ++unit) {
            const Vec2 point = lerp(line[i - 1], line[i], unit / length);
            // Measured straight from the last kept point: a straight line of 50 with a spacing of
            // 20 keeps 0, 20 and 40.
            if (distance(kept.back(), point) >= spacing) kept.push_back(point);
        }
    }
    return kept;
}

}  // namespace

EdgeDot::EdgeDot(Parent parent, int id, Color color) : Group(parent), id(id), tiedRect(add<Circle>(10)) {
    tiedRect->setFill(image("/brushes/brushMarker.png"));
    tiedRect->setFillColor(color);
}

// The base reads the vertices before `placed` is moved into the member, because bases are
// initialized first.
OutlineLine::OutlineLine(Parent parent, Polygon placed)
    : Line(parent, closed(placed.reversedVertices())), polygon(std::move(placed)) {
    setStrokeWidth(6);
    setStrokeColor(Color::grey(0, 0.5));
}

Polygons createPolygon(App& app, const std::string& imgPath, const DisplayObject& object) {
    const Polygon asRead = read(app, imgPath);
    return {placed(asRead, object, object.localToContent(), object.rotation()), asRead};
}

OutlineLine& createWithLine(App& app, const std::string& imgPath, const DisplayObject& object) {
    return app.engine.stage.add<OutlineLine>(createPolygon(app, imgPath, object).placed);
}

Dots createWithDot(App& app, const std::string& imgPath, const DisplayObject& object, std::string_view color) {
    const OutlinePoints points(placed(read(app, imgPath), object, {}, 0).vertices());
    auto& edges = app.engine.stage.add<Group>();
    for (int id = 1; id <= points.edgeCount(); ++id) {
        auto& dot = edges.add<EdgeDot>(id, hex2rgb(color));
        dot.setPosition(points[id]);
        // At the last edge `id + 1` is `length()`, which is point 1 again, so that dot is turned
        // along the closing edge.
        dot.setRotation(angleOf(points[id], points[id + 1]));
    }
    return {edges, points};
}

Group& createDottedline(App& app, const std::string& imgPath, const DisplayObject& object, double scale,
                        double rotation) {
    Polygon polygon = placed(read(app, imgPath), object, object.localToContent(), rotation);
    polygon.scale(scale);
    auto& line = app.engine.stage.add<Group>();
    // Spaced after scaling, so the gap of 20 does not grow or shrink with the scale.
    for (const Vec2 point : spacedAlong(closed(polygon.vertices()), 20)) {
        auto& dot = line.add<Circle>(3);
        dot.setPosition(point);
        dot.setFill(image("/brushes/brush_paper_circle.png"));
        dot.setFillColor(hex2rgb("444444"));
    }
    return line;
}

}  // namespace tw::lab::outline
