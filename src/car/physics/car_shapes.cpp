/*
 * Makes the collision shapes of a car's body, chassis and wheels, and works out how fast a wheel
 * may spin. Shapes are first built without a density; `weighing` then spreads a fixed mass over
 * them by area, so a car weighs the same whatever its parts. The ballast is weighed apart and
 * added last. A body's outlines can be prefetched from the saved document, before its car is
 * built.
 */
#include "car/physics/car_shapes.h"

#include <map>
#include <numeric>

#include "car/document/car_document.h"
#include "car/parts/config.h"
#include "car/physics/vehicle.h"
#include "frame/app.h"
#include "graphics/polygons/poly.h"
#include "runtime/physics/convex_hull.h"

namespace tw::car {

namespace {

// Kilograms.
constexpr double bodyMass = 0.2;
constexpr double simpleBodyMass = 1;
constexpr double ballastMass = 12.36;
constexpr double chassisMass = 1;
constexpr double wheelMass = 1.8;

// Shared by `prefetchBodyOutlines` and `piecesOf`; an outline prefetched at another coarseness
// would not be the one that is asked for.
constexpr double outlineCoarseness = 8;
constexpr double plainPartShare = 0.9;  ///< of a picture's sides; its corners are mostly empty
constexpr double wheelRadiusShare = 0.46;
constexpr Size wheelMarker{128, 128};  ///< in the wheel's own coordinates
constexpr Size chassisSquare{16, 16};
// Used for the ballast whatever filter the car is given.
constexpr CollisionFilter ballastFilter{.categoryBits = 1, .maskBits = 5, .groupIndex = -1};

/// The solver compares every moving shape with all that are near it, even on the same body, so a step's cost grows
/// with the square of their number. Beyond this many, a body's pieces are merged.
constexpr size_t mostPieces = 96;
// Pieces whose middles lie in the box end up as 50 hulls or so at most, well below `mostPieces`.
constexpr Size mergingGrid{10, 5};  ///< cells across and down
constexpr double shortestMergedSide = 2;

// Rim speeds, in units a second.
constexpr double maxLinearVelocity = 2400;
constexpr double maxSpeedUpVelocity = 2900;

BodyShape solid(ShapeGeometry geometry, const CollisionFilter& filter) {
    return {.geometry = std::move(geometry), .friction = 0.6, .bounce = 0, .filter = filter};
}

// Reports contacts without pushing anything, but still gets a density, so it adds to the mass of
// its body.
BodyShape sensor(ShapeGeometry geometry, const CollisionFilter& filter) {
    return {.geometry = std::move(geometry), .bounce = 0, .isSensor = true, .filter = filter};
}

PolygonShape mapped(PolygonShape polygon, const Transform& transform) {
    for (Vec2& point : polygon.points) point = transform.apply(point);
    return polygon;
}

double areaOf(const BodyShape& shape) {
    if (const auto* circle = std::get_if<CircleShape>(&shape.geometry)) {
        return std::numbers::pi * circle->radius * circle->radius;
    }
    // The shoelace formula: the cross products of a 2 by 1 box add up to 4, and half of that is
    // its area. The sign depends on the direction of the corners, hence the absolute value.
    double twice = 0;
    graphics::forEachEdge(std::get<PolygonShape>(shape.geometry).points,
                          [&](Vec2 from, Vec2 to) { twice += cross(from, to); });
    return std::abs(twice) / 2;
}

std::vector<BodyShape> withBallast(std::vector<BodyShape> shapes, const Bounds& box) {
    // Weighed by itself, so that its box takes no share of the mass of the other shapes. It must
    // be added after they have been weighed.
    shapes.push_back(weighing(ballastMass, {sensor(PolygonShape::box(box), ballastFilter)}).front());
    return shapes;
}

/// Convex pieces, in the coordinates of the part's parent.
std::vector<PolygonShape> piecesOf(App& app, DisplayObject& child) {
    const auto* part = dynamic_cast<const PartView*>(&child);
    // Traces the picture and cuts the outline into triangles, which are convex as a piece has to
    // be.
    if (part && checkPolygonalBlock(part->name)) {
        const auto outline =
            graphics::Poly::createByImage(app, Config::getBlockPath(part->name), outlineCoarseness, child);
        std::vector<PolygonShape> pieces;
        for (const auto& corners : outline.toTriangles(*child.parent()))
            pieces.push_back({{corners.begin(), corners.end()}});
        return pieces;
    }
    // Pieces of a wheel add nothing to the body's shape.
    if (part && isComponent(part->name)) return {};
    // The box is shrunk in the part's own coordinates and then mapped, so it turns and scales with
    // the part: a picture of 100 by 50 gives 90 by 45. An invisible brick, which is no `PartView`,
    // comes this way too.
    const Bounds picture = child.localBounds();
    return {mapped(PolygonShape::box(Bounds::around(picture.center(), picture.size() * plainPartShare)),
                   child.localTransform())};
}

/// The bricks whose bodies follow their pictures' outlines.
bool hasOutlinedBody(const Config& config, std::string_view name) {
    // The path of an unregistered part must not be opened as a file.
    return checkPolygonalBlock(name) && config.isRegistered(name);
}

/// One convex piece for all those whose middles share a cell of a grid over `box`.
std::vector<PolygonShape> merged(const std::vector<PolygonShape>& pieces, const Bounds& box) {
    std::map<std::pair<double, double>, std::vector<Vec2>> cells;
    for (const auto& [points] : pieces) {
        // The mean of the corners picks the cell. In a box 200 wide that starts at -100, a middle
        // at x = 30 lies 130 along, which is 6.5 columns, so column 6.
        const Vec2 middle = std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<double>(points.size());
        auto& cell = cells[{std::floor((middle.x - box.xMin) / box.width() * mergingGrid.width),
                            std::floor((middle.y - box.yMin) / box.height() * mergingGrid.height)}];
        cell.insert(cell.end(), points.begin(), points.end());
    }
    std::vector<PolygonShape> hulls;
    hulls.reserve(cells.size());
    // A hull also covers the gaps between its pieces, so a merged body is somewhat fuller than its
    // picture.
    for (const auto& [cell, points] : cells) hulls.push_back({convexHull(points, shortestMergedSide)});
    return hulls;
}

// The lower bounds are exclusive: a radius of 45 gets 0.9 and one of 30 gets 0.925. The share
// peaks between 30 and 40 and does not simply fall with size.
double rimSpeedShare(double radius) {
    if (radius > 45) return 0.88;
    if (radius > 40) return 0.9;
    if (radius > 30) return 1;
    if (radius > 24) return 0.925;
    return 0.97;
}

}  // namespace

std::vector<BodyShape> weighing(double mass, std::vector<BodyShape> shapes) {
    double area = 0;
    for (const BodyShape& shape : shapes) area += areaOf(shape);
    // The areas are in content units, and the square of `physicsScale` turns them into physical
    // ones. All shapes get one density, so areas of 100 and 300 carry a quarter and three quarters
    // of the mass. Shapes without any area get 0 instead of a division by zero.
    for (BodyShape& shape : shapes) shape.density = area > 0 ? mass * physicsScale * physicsScale / area : 0;
    return shapes;
}

std::vector<PolygonShape> fewEnough(std::vector<PolygonShape> pieces, const Bounds& box) {
    // 96 pieces stay as they are; 97 are merged.
    return pieces.size() > mostPieces ? merged(pieces, box) : pieces;
}

void prefetchBodyOutlines(App& app, const FilePath& document) {
    const auto car = readCarDocument(app.engine.files, document);
    // A document that cannot be read is passed over, as this only loads ahead of time.
    if (!car) return;
    const auto& config = app.service<Config>();
    for (const PartRecord& part : car->children) {
        if (hasOutlinedBody(config, part.name))
            app.engine.graphics.prefetchOutline(Config::getBlockPath(part.name), outlineCoarseness);
    }
}

std::vector<BodyShape> createBodyShape(App& app, const Group& parts, std::span<const Handle<PartView>> wheels,
                                       const Bounds& chassis, const CollisionFilter& filter) {
    std::vector<PolygonShape> pieces;
    for (DisplayObject* part : parts.childView()) std::ranges::move(piecesOf(app, *part), std::back_inserter(pieces));
    // Done before the wheel markers are added, so these are neither counted nor merged.
    pieces = fewEnough(std::move(pieces), parts.localBounds());

    std::vector<BodyShape> shapes;
    shapes.reserve(pieces.size() + wheels.size());
    for (PolygonShape& piece : pieces) shapes.push_back(solid(std::move(piece), filter));
    // The pieces are already in the coordinates of `parts`, where the body stands, but wheels and
    // chassis are in the car's. With the parts at (40, 10), a wheel at (100, 60) lies at (60, 50)
    // for the body.
    const Transform toBody = Transform::of(-parts.position());
    for (const auto& wheel : wheels) {
        // Mapped through the wheel's transform, so at a scale of 0.5 the marker is 64 across. It
        // is weighed with the pieces and takes its share of `bodyMass`.
        const PolygonShape marker = PolygonShape::box(Bounds::around({}, wheelMarker));
        shapes.push_back(sensor(mapped(marker, toBody * wheel->localTransform()), filter));
    }
    return withBallast(weighing(bodyMass, std::move(shapes)), toBody.apply(chassis));
}

std::vector<BodyShape> createSimpleBodyShape(const Group& parts, const Bounds& chassis, const CollisionFilter& filter) {
    // A sensor is the whole body here, so it weighs something but rests on nothing.
    return withBallast(weighing(simpleBodyMass, {sensor(PolygonShape::box(parts.localBounds()), filter)}),
                       chassis.moved(-parts.position()));
}

std::vector<BodyShape> createChassisShape(const CollisionFilter& filter) {
    // The size is fixed; the chassis box of the car shapes the ballast, not this.
    return weighing(chassisMass, {sensor(PolygonShape::box(Bounds::around({}, chassisSquare)), filter)});
}

std::vector<BodyShape> createWheelShape(double radius, const CollisionFilter& filter) {
    return weighing(wheelMass, {{.geometry = CircleShape{radius}, .friction = 5, .bounce = 0, .filter = filter}});
}

double wheelRadius(const PartView& wheel) {
    // A mirrored wheel has a negative scale, hence the absolute value. A wheel 128 wide at a scale
    // of 0.5, with no factor of its own, has a radius of 29.44.
    return wheel.width() * std::abs(wheel.xScale()) * wheel.wheelPhysicScale.value_or(1) * wheelRadiusShare;
}

// Turns a rim speed into degrees a second, so a smaller wheel spins faster. The radius must not be
// 0. At 40 the share is 1, and 2400 / 40 is 60 radians or about 3438 degrees a second, before the
// allowance for damping.
WheelLimits wheelLimits(double radius) {
    // The wheel's damping takes this share off again within the step.
    constexpr double dampingRatio = 1 + Seconds(stepTime).count() * wheelAngularDamping;
    constexpr double tinyRadius = 18;
    const auto spinFor = [&](double rimSpeed) { return toDegrees(rimSpeed / radius) * dampingRatio; };
    const double share = rimSpeedShare(radius);
    // A tiny wheel gets the full rim speed in normal driving only; sped up, it has the 0.97 of its
    // band.
    return {.normal = spinFor(maxLinearVelocity * (radius <= tinyRadius ? 1 : share)),
            .spedUp = spinFor(maxSpeedUpVelocity * share)};
}

}  // namespace tw::car
