/*
 * Turns a document entry into a chain of curves that can be drawn, followed as a path and made
 * solid. The constructor reads the fields, samples each curve into points once, and hands the same
 * points to drawing, path and body. The three uses are independent, so an invisible curve can
 * still be a path or have a body.
 */
#include "zonecraft/nodes/bezier.h"

#include "runtime/display/shapes.h"
#include "zonecraft/bodies/body_properties.h"

namespace tw::zonecraft {

namespace {

constexpr int stepsPerCurve = 25;

std::vector<Vec2> sampled(const ZCDictionary& curve, bool straight) {
    const Vec2 start = curve.pointForKey("StartPoint");
    const Vec2 end = curve.pointForKey("EndPoint");
    if (straight) return {start, end};

    const Vec2 startControl = curve.pointForKey("StartControlPoint");
    const Vec2 endControl = curve.pointForKey("EndControlPoint");
    std::vector<Vec2> points;
    // Both ends are included, so 25 steps give 26 points, at 0, 0.04, 0.08 and so on up to 1. The
    // cast keeps the division from being done in whole numbers.
    for (int step = 0; step <= stepsPerCurve; ++step) {
        points.push_back(cubicBezier(start, startControl, endControl, end, static_cast<double>(step) / stepsPerCurve));
    }
    return points;
}

std::vector<BodyShape> tilesOf(const ZCDictionary& properties, const BodyShape& material) {
    std::vector<BodyShape> shapes;
    const ZCArray* tiles = properties.arrayForKey("TileVertices");
    // Positions count from 1 up to and including the count. A missing tile list ends the loop at
    // once, and a tile without corners still adds a shape, with an empty polygon.
    for (size_t position = 1; tiles && position <= tiles->count(); ++position) {
        const ZCArray* corners = tiles->arrayAtIndex(position);
        shapes.push_back(shaped(material, corners ? PolygonShape{corners->points()} : PolygonShape{}));
    }
    return shapes;
}

std::vector<BodyShape> chainOf(const std::vector<std::vector<Vec2>>& curves, const BodyShape& material) {
    std::vector<BodyShape> shapes;
    for (const auto& curve : curves) {
        // Each edge joins a point to the one before it: a sampled curve of 26 points gives 25
        // edges, a straight one gives a single edge.
        for (size_t i = 1; i < curve.size(); ++i) shapes.push_back(shaped(material, EdgeShape{curve[i - 1], curve[i]}));
    }
    return shapes;
}

}  // namespace

ZCBezier::ZCBezier(Parent parent, Physics& physics, const ZCDictionary& entry) : Group(parent) {
    const ZCDictionary& texture = *entry.dictForKey("TextureProperties");
    // This comes before the rest because sampling depends on zcIsLine, and the steps below on
    // visibility and zcIsPath.
    readFields(texture);
    zcUserCustomInfo = customClassOf(entry);

    std::vector<Curve> curves;
    for (const ZCDictionary* curve : texture.dictsForKey("Curves")) curves.push_back(sampled(*curve, zcIsLine));
    if (isVisible()) draw(curves);
    if (zcIsPath) makePath(curves);
    if (const ZCDictionary* properties = entry.dictForKey("PhysicsProperties")) makeBody(physics, *properties, curves);
}

void ZCBezier::readFields(const ZCDictionary& texture) {
    zcUniqueName = texture.stringForKey("UniqueName");
    zcTag = texture.wholeForKey("Tag");
    zcZOrder = texture.wholeForKey("ZOrder");
    zcIsClosed = texture.boolForKey("IsClosed");
    zcIsTile = texture.boolForKey("IsTile");
    zcIsLine = texture.boolForKey("IsSimpleLine");
    zcIsPath = texture.boolForKey("IsPath");
    zcColor = texture.rectForKey("Color");
    zcLineWidth = texture.floatForKey("LineWidth");
    zcLineColor = texture.rectForKey("LineColor");
    setVisible(texture.boolForKey("IsDrawable"));
}

void ZCBezier::draw(const std::vector<Curve>& curves) {
    // One stroke for a whole curve, so that no cracks show between its pieces.
    for (const Curve& curve : curves) {
        auto& line = add<Line>(curve);
        line.setStrokeWidth(zcLineWidth);
        line.setStrokeColor(zcLineColor.opaqueColor());
    }
}

void ZCBezier::makePath(const std::vector<Curve>& curves) {
    // The last point of each curve is left out because the next curve is taken to start there; the
    // final end is added afterwards. Two sampled curves give 25 + 25 + 1 = 51 points. A curve must
    // not be empty here, and sampled returns at least two points.
    for (const Curve& curve : curves) zcPathPoints.insert(zcPathPoints.end(), curve.begin(), curve.end() - 1);
    if (!curves.empty()) zcPathPoints.push_back(curves.back().back());
}

void ZCBezier::makeBody(Physics& physics, const ZCDictionary& properties, const std::vector<Curve>& curves) {
    const auto type = bodyTypeOf(properties);
    if (!type) return;
    const BodyShape material = materialOf(properties);
    const std::vector<BodyShape> tiles = tilesOf(properties, material);
    // Tiles take precedence: the edges along the curves are used only when the document lists no
    // tiles.
    Body& body = physics.addBody(*this, *type, tiles.empty() ? chainOf(curves, material) : tiles);
    body.setFixedRotation(properties.boolForKey("FixedRot"));
    body.setSensor(properties.boolForKey("IsSensor"));
}

}  // namespace tw::zonecraft
