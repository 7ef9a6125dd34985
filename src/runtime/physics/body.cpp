/*
 * Ties a display object to a Box2D body and keeps their poses in agreement. A change of the object
 * arrives at `onMoved` and goes to the solver through `followObject`; a solved pose comes back
 * through `moveObject`, with `movingObject_` keeping the second from setting off the first. The
 * mass is summed here in double precision, as the fixtures have no density, and `applyWeight` must
 * hand it over again whenever the solver resets its own. The setters check their numbers before
 * the solver sees them, and the public methods reach it through `solid`, which refuses a removed
 * body.
 */
#include "runtime/physics/body.h"

#include <box2d/box2d.h>

#include "runtime/base/units.h"
#include "runtime/display/display_object.h"
#include "runtime/physics/physics.h"
#include "runtime/physics/solid_shapes.h"
#include "runtime/physics/user_data.h"

namespace tw::inline runtime {

namespace {

// The casts between the two enums below rely on these equal values.
static_assert(static_cast<int>(BodyType::Static) == b2_staticBody &&
              static_cast<int>(BodyType::Kinematic) == b2_kinematicBody &&
              static_cast<int>(BodyType::Dynamic) == b2_dynamicBody);

bool isPlaceable(const DisplayObject& object) {
    return isSolvable(object.position()) && isSolvable(object.rotation());
}

double amountOrZero(double value, const char* what) {
    return admit(isSolvableAmount(value), what) ? value : 0;
}

/// Weightless: the solver would add up the whole body again for each fixture that has a density.
b2FixtureDef fixtureFor(const BodyShape& shape, size_t number) {
    b2FixtureDef fixture;
    // All pieces of a shape carry the same number, by which `touches` can name the shape.
    fixture.userData.pointer = number;
    fixture.friction = static_cast<float>(amountOrZero(shape.friction, "friction"));
    fixture.restitution = static_cast<float>(amountOrZero(shape.bounce, "bounce"));
    fixture.isSensor = shape.isSensor;
    fixture.filter.categoryBits = shape.filter.categoryBits;
    fixture.filter.maskBits = shape.filter.maskBits;
    fixture.filter.groupIndex = shape.filter.groupIndex;
    return fixture;
}

// The solver skips sleeping bodies, so one that rests on a changed body would hang in the air
// until something else woke it.
void wakeWithNeighbours(b2Body& solid) {
    solid.SetAwake(true);
    for (b2ContactEdge* edge = solid.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = solid.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace

Body::Body(DisplayObject& object, Physics& physics, BodyType type, std::span<const BodyShape> shapes)
    : Attachment(object), physics_(physics) {
    require(isPlaceable(object), "a body cannot stand at ({}, {}), turned by {}", object.x(), object.y(),
            object.rotation());
    b2BodyDef definition;
    definition.type = static_cast<b2BodyType>(type);
    definition.position = physics.units_.toMetres(object.position());
    definition.angle = static_cast<float>(toRadians(object.rotation()));
    // Leads from the solver's body back to this one, whose address must therefore hold until
    // `onDetach`.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    solid_ = physics.world_->CreateBody(&definition);
    // Read back from the solver rather than computed, so that it has the same rounding as the
    // poses that `moveObject` compares with it.
    sharedPose_ = solvedPose();
    addShapes(shapes);
    applyWeight();
}

void Body::addShapes(std::span<const BodyShape> shapes) {
    const Bounds picture = object().localBounds();
    const Vec2 origin = object().asGroup() ? Vec2{} : picture.center();
    Vec2 moment;
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Numbers follow the list even where a shape is dropped: if the first of two yields no
        // pieces, the other is still 2 while `shapeCount_` is 1.
        b2FixtureDef fixture = fixtureFor(shapes[i], i + 1);
        const double density = amountOrZero(shapes[i].density, "density");
        const auto pieces = solidShapes(shapes[i].geometry, picture, origin, physics_.units_);
        for (const auto& piece : pieces) {
            fixture.shape = piece.get();
            solid_->CreateFixture(&fixture);

            // Computed for density 1 and scaled afterwards in double precision. The inertia is
            // about the body's origin for every piece, so the values can simply be added.
            b2MassData unit{};
            piece->ComputeMass(&unit, 1);
            weight_.mass += density * unit.mass;
            weight_.inertia += density * unit.I;
            moment += Vec2{unit.center.x, unit.center.y} * (density * unit.mass);
        }
        if (!pieces.empty()) ++shapeCount_;
    }
    constexpr double lightest = 1e-12;
    // Edges alone, or densities of 0, leave no mass to divide by.
    if (weight_.mass < lightest) {
        weight_ = {};
    } else {
        // Masses of 1 at x = 0 and 3 at x = 4 give a moment of 12 and a centre at x = 3.
        weight_.center = moment / weight_.mass;
    }
}

void Body::applyWeight() {
    // The solver subtracts this term in single precision, and aborts when a small, far shape leaves nothing over.
    constexpr double roundingMargin = 1 + 1e-5;
    // A mass of 2 centred at (3, 4) gives 2 * 25 = 50, so the inertia handed over is at least
    // 50.0005.
    const double offCentre = weight_.mass * dot(weight_.center, weight_.center);
    const b2MassData data{static_cast<float>(weight_.mass), unscaled(weight_.center),
                          static_cast<float>(std::max(weight_.inertia, offCentre * roundingMargin))};
    solid().SetMassData(&data);
}

b2Body& Body::solid() const {
    require(solid_, "a body was used after it was removed");
    return *solid_;
}

void Body::onDetach() {
    while (const b2JointEdge* edge = solid_->GetJointList()) physics_.removeJoint(ownerOf(*edge->joint));
    physics_.world_->DestroyBody(std::exchange(solid_, nullptr));
}

// While `moveObject` runs, the object has its new position but still its old rotation; following
// it then would turn the body back.
void Body::onMoved() {
    if (!movingObject_) followObject();
}

Body::Pose Body::solvedPose() const {
    return {{solid_->GetPosition().x, solid_->GetPosition().y}, solid_->GetAngle()};
}

void Body::followObject() {
    // A refused position leaves the body where it was.
    if (!admit(isPlaceable(object()), "position")) return;
    solid_->SetTransform(physics_.units_.toMetres(object().position()),
                         static_cast<float>(toRadians(object().rotation())));
    sharedPose_ = solvedPose();
    // Setting the transform wakes nobody. The contacts are still those of the old place, so what
    // rested there wakes as well.
    wakeWithNeighbours(*solid_);
}

void Body::moveObject() {
    const Pose pose = solvedPose();
    // Stores the new pose and compares the old one. An unchanged pose leaves the object alone, so
    // its coordinates are not replaced by their single-precision copies.
    if (std::exchange(sharedPose_, pose) == pose) return;
    movingObject_ = true;
    object().setPosition(pose.position * physics_.scale());
    object().setRotation(toDegrees(pose.angle));
    movingObject_ = false;
}

BodyType Body::type() const {
    return static_cast<BodyType>(solid().GetType());
}

void Body::setType(BodyType type) {
    if (type == this->type()) return;
    // Must come first: changing the type destroys the contacts through which the neighbours are
    // found.
    wakeWithNeighbours(solid());
    solid().SetType(static_cast<b2BodyType>(type));
    // The solver has just reset the mass from its weightless fixtures. It takes mass data for
    // dynamic bodies alone, so a body that becomes dynamic gets its weight here.
    applyWeight();
}

bool Body::isSensor() const {
    for (const b2Fixture* fixture = solid().GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) return false;
    }
    // A body without shapes gets through the loop but is no sensor.
    return shapeCount_ > 0;
}

void Body::setSensor(bool sensor) {
    for (b2Fixture* fixture = solid().GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(sensor);
    }
    wakeWithNeighbours(solid());
}

bool Body::isBullet() const {
    return solid().IsBullet();
}

void Body::setBullet(bool bullet) {
    solid().SetBullet(bullet);
}

bool Body::isFixedRotation() const {
    return solid().IsFixedRotation();
}

void Body::setFixedRotation(bool fixed) {
    if (fixed == isFixedRotation()) return;
    solid().SetFixedRotation(fixed);
    // The change makes the solver recompute the mass from fixtures that weigh nothing.
    applyWeight();
}

bool Body::isSleepingAllowed() const {
    return solid().IsSleepingAllowed();
}

void Body::setSleepingAllowed(bool allowed) {
    solid().SetSleepingAllowed(allowed);
}

bool Body::isAwake() const {
    return solid().IsAwake();
}

double Body::gravityScale() const {
    return solid().GetGravityScale();
}

void Body::setGravityScale(double scale) {
    // Compared in single precision, as the solver keeps it: 0.1 as a double would never equal the
    // stored value, and each call would wake the body.
    if (!admit(isSolvable(scale), "gravity scale") || static_cast<float>(scale) == gravityScale()) return;
    solid().SetGravityScale(static_cast<float>(scale));
    solid().SetAwake(true);
}

double Body::linearDamping() const {
    return solid().GetLinearDamping();
}

void Body::setLinearDamping(double damping) {
    if (admit(isSolvableAmount(damping), "damping")) solid().SetLinearDamping(static_cast<float>(damping));
}

double Body::angularDamping() const {
    return solid().GetAngularDamping();
}

void Body::setAngularDamping(double damping) {
    if (admit(isSolvableAmount(damping), "damping")) solid().SetAngularDamping(static_cast<float>(damping));
}

Vec2 Body::linearVelocity() const {
    return physics_.units_.toContent(solid().GetLinearVelocity());
}

void Body::setLinearVelocity(Vec2 velocity) {
    if (admit(isSolvable(velocity), "velocity")) solid().SetLinearVelocity(physics_.units_.toMetres(velocity));
}

double Body::angularVelocity() const {
    return toDegrees(solid().GetAngularVelocity());
}

void Body::setAngularVelocity(double velocity) {
    if (admit(isSolvable(velocity), "velocity")) solid().SetAngularVelocity(static_cast<float>(toRadians(velocity)));
}

std::vector<Touch> Body::touches() const {
    std::vector<Touch> found;
    for (b2ContactEdge* edge = solid().GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        const Body* other = ownerOf(*edge->other);
        // The solver lists a contact as soon as the bounding boxes overlap, before the shapes
        // themselves meet.
        if (!contact.IsTouching() || !other) continue;
        // Either side of a contact may be this body; the order is the solver's.
        const bool ownIsA = contact.GetFixtureA()->GetBody() == solid_;
        b2Fixture& own = ownIsA ? *contact.GetFixtureA() : *contact.GetFixtureB();
        b2Fixture& theirs = ownIsA ? *contact.GetFixtureB() : *contact.GetFixtureA();
        // There is one entry for each touching pair of fixtures, so a shape made of several pieces
        // can appear more than once with the same numbers.
        found.push_back({&other->object(), theirs.IsSensor(), elementOf(own), elementOf(theirs)});
    }
    return found;
}

double Body::mass() const {
    return solid().GetMass();
}

Vec2 Body::massWorldCenter() const {
    // Uses the sum kept here, because the solver forgets the centre of mass of a body that is not
    // dynamic.
    return physics_.units_.toContent(solid().GetWorldPoint(unscaled(weight_.center)));
}

void Body::applyForce(Vec2 force, Vec2 point) {
    if (!admit(isSolvable(force) && isSolvable(point), "force")) return;
    // The force is already in newtons, so only the point is converted. Away from the centre of
    // mass it also turns the body; the last argument wakes a sleeper.
    solid().ApplyForce(unscaled(force), physics_.units_.toMetres(point), true);
}

void Body::applyTorque(double torque) {
    if (admit(isSolvable(torque), "torque")) solid().ApplyTorque(static_cast<float>(torque), true);
}

void Body::applyLinearImpulse(Vec2 impulse, Vec2 point) {
    if (!admit(isSolvable(impulse) && isSolvable(point), "impulse")) return;
    solid().ApplyLinearImpulse(unscaled(impulse), physics_.units_.toMetres(point), true);
}

void Body::applyAngularImpulse(double impulse) {
    // Converted like a length, since the unit contains one: at 30 units a metre, 60 becomes 2.
    if (admit(isSolvable(impulse), "impulse")) solid().ApplyAngularImpulse(physics_.units_.toMetres(impulse), true);
}

Body* bodyOf(const DisplayObject& object) {
    return object.attachment<Body>();
}

void removeBody(const DisplayObject& object) {
    if (Body* body = bodyOf(object)) body->detach();
}

}  // namespace tw::inline runtime
