/*
 * Turns the pictures of a car into physics shapes: a body, an unseen chassis block and the wheels,
 * each weighed separately. The base class gets the car already taken apart; makeMembers then
 * measures the parts, makes the shapes and stores one torque ratio per wheel, which spinWheel
 * later looks up by index. The chassis and the simple body are sensors, so they bring weight
 * without bumping into anything.
 */
#include "road/road_car.h"

#include "car/parts/config.h"
#include "car/views/simple_car.h"
#include "frame/game_context.h"
#include "graphics/polygons/poly.h"

namespace tw::road {

namespace {

using car::PartView;

// Kilograms.
constexpr double bodyMass = 5.9;
constexpr double chassisMass = 7.66;
constexpr double wheelMass = 1.8;

constexpr double standardWheelWidth = 150;
/// How deep a tyre sinks into the road, which is drawn over it.
constexpr double tyreSink = 8;
constexpr double outlineCoarseness = 8;
constexpr double outlineShare = 0.95;

// Null for a child that is no PartView; both callers below then treat it as a brick.
const PartView* asPart(const DisplayObject* object) {
    return dynamic_cast<const PartView*>(object);
}

BodyShape panel(ShapeGeometry geometry, const CollisionFilter& filter) {
    return {.geometry = std::move(geometry), .friction = 0.1, .bounce = 0, .filter = filter};
}

BodyShape tyre(ShapeGeometry geometry, const CollisionFilter& filter) {
    return {.geometry = std::move(geometry), .friction = 5, .bounce = 0, .filter = filter};
}

/// Empty when the picture cannot be traced.
std::vector<BodyShape> tracedTyre(App& app, PartView& wheel, const CollisionFilter& filter) {
    const auto outline =
        graphics::Poly::createByImage(app, car::Config::getBlockPath(wheel.name), outlineCoarseness, wheel);
    // Shrinks the traced outline a little about the wheel's origin: at scale 1, a corner 100 units
    // out ends at 95.
    const Transform toBody = Transform::of({}, 0, wheel.scale() * outlineShare);
    std::vector<BodyShape> shapes;
    for (const auto& [a, b, c] : outline.toTriangles(wheel)) {
        shapes.push_back(tyre(PolygonShape{{toBody.apply(a), toBody.apply(b), toBody.apply(c)}}, filter));
    }
    return shapes;
}

// Returns the group so that the constructor can do this inside the base class's arguments, before
// the base sees the car.
car::CarGroup& inPieces(App& app, car::CarGroup& carGroup) {
    car::takeComponentsApart(app, carGroup);
    return carGroup;
}

}  // namespace

RoadCar::RoadCar(Parent parent, GameContext& ctx, car::CarGroup& carGroup, Options options)
    : AssembledCar(parent, ctx, inPieces(ctx.app, carGroup), std::move(options),
                   {.jumpForce = 220,
                    .rightingForce = 3.5,
                    .speedUpShare = 0.2,
                    .speedUpStep = 30,
                    .speedUpTakesOver = false,
                    .suspension = {.frequency = 12, .dampingRatio = 0.1}}) {}

std::vector<car::Vehicle::Member> RoadCar::makeMembers(Group& body) {
    const Bounds chassis = chassisBox();
    std::vector<Member> members{{body, options_.simpleBody ? createSimpleBodyShape() : createBodyShape()},
                                {addInvisibleRect(*this, chassis), createChassisShape(chassis.size())}};
    // spinWheel relies on the ratios standing in the order of wheelViews_. A wheel 300 wide gets
    // 2, one 75 wide gets 0.5.
    for (const auto& wheel : wheelViews_) {
        members.push_back({wheel, createWheelShape(*wheel)});
        speedRatios_.push_back(boxInParent(*wheel).width() / standardWheelWidth);
    }
    // Comes after the measuring, because chassisBox and the body shapes read what parts_ holds.
    for (PartView* part : car::partsOf(*parts_)) {
        if (part->name == "damper") body.insert(*part);
    }
    return members;
}

void RoadCar::spinWheel(size_t wheel, Body& body, double speed) {
    body.applyTorque(speed * speedRatios_[wheel] / (car::RATE * car::RATE));
}

Bounds RoadCar::chassisBox() const {
    std::optional<Bounds> bricks;
    for (const DisplayObject* child : parts_->childView()) {
        // Pasters are left out, so one that sticks out does not stretch the chassis.
        if (asPart(child) && car::getBlockType(asPart(child)->name) == car::BlockType::Paster) continue;
        bricks = bricks ? bricks->united(boxInParent(*child)) : boxInParent(*child);
    }
    // With parts_ at the origin and bricks from y -100 to 0, the box moves to -50 to 50, its
    // centre on their lower edge. A car without a single brick throws here.
    return bricks.value().moved(parts_->position() + Vec2{0, bricks->height() / 2});
}

std::vector<BodyShape> RoadCar::createBodyShape() const {
    std::vector<PolygonShape> boxes;
    for (const DisplayObject* child : parts_->childView()) {
        if (asPart(child) && car::isComponent(asPart(child)->name)) continue;
        boxes.push_back(PolygonShape::box(boxInParent(*child)));
    }
    std::vector<BodyShape> shapes;
    for (PolygonShape& box : car::fewEnough(std::move(boxes), parts_->localBounds())) {
        shapes.push_back(panel(std::move(box), filters_.body));
    }
    return car::weighing(bodyMass, std::move(shapes));
}

std::vector<BodyShape> RoadCar::createSimpleBodyShape() const {
    BodyShape shape = panel(PolygonShape::box(parts_->localBounds()), filters_.body);
    // As a sensor the body holds nothing up, so with this option the car rests on its tyres alone.
    shape.isSensor = true;
    return car::weighing(bodyMass, {shape});
}

std::vector<BodyShape> RoadCar::createChassisShape(Size size) const {
    return car::weighing(chassisMass, {{.geometry = PolygonShape::box(Bounds::around({}, size)),
                                        .friction = 1,
                                        .bounce = 0,
                                        .isSensor = true,
                                        .filter = filters_.body}});
}

std::vector<BodyShape> RoadCar::createWheelShape(PartView& wheel) const {
    std::vector<BodyShape> shapes;
    // Traced tyres are not shortened by tyreSink. An outline that yields no triangles falls back
    // to the circle below.
    if (car::checkEllipticalWheel(wheel.name)) shapes = tracedTyre(ctx_.app, wheel, filters_.wheel);
    if (shapes.empty()) {
        // The full depth would leave nothing of a tiny wheel.
        const double radius = car::wheelRadius(wheel);
        // A radius of 40 becomes 32 and one of 10 becomes 5; the half takes over below 16.
        shapes.push_back(tyre(CircleShape{radius - std::min(tyreSink, radius / 2)}, filters_.wheel));
    }
    return car::weighing(wheelMass, std::move(shapes));
}

}  // namespace tw::road
