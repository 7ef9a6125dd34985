/*
 * Keeps a car's display members, their bodies and the joints between them together from one run to
 * the next. `launch` sets all of it up; `removeAllPhysics` and `resetAllPhysics` take bodies and
 * joints away and bring them back, while `broken` drops only the joints and `repaired` restores
 * them. The member list must hold body, chassis and then wheels, because they are found by their
 * index. Contacts are counted once `setCollisionListener` has been called.
 */
#include "car/physics/vehicle.h"

#include "frame/app.h"
#include "frame/display/shape_helpers.h"
#include "frame/game_context.h"

// The car's members, bodies and joints. How it is driven is in vehicle_driving.cpp.
namespace tw::car {

namespace {

constexpr size_t firstWheel = 2;
constexpr Vec2 suspensionAxis{0, 60};
constexpr double bodyLinearDamping = 0.01;

}  // namespace

Vehicle::Vehicle(Parent parent, GameContext& ctx, CarSounds* sounds, const Handling& handling)
    : Group(parent), ctx_(ctx), sounds_(sounds), handling_(handling) {}

void Vehicle::launch(std::vector<Member> members, const Callback& callback) {
    members_ = std::move(members);
    // `at` throws if there are fewer than two members, so body and chassis are required and wheels
    // are not.
    body_ = members_.at(0).object->asGroup();
    chassis_ = members_.at(1).object;
    addBodies();
    addJoints();
    resetCarDamping();
    ctx_.app.touchRecord.addTableListener(*this, *this, [this](const TouchEvent& event) { return onTouch(event); });

    // Runs before the places are noted, so a car that the callback moves is later repaired to
    // where it was moved.
    if (callback) callback();
    for (Member& member : members_) {
        member.initPosition = member.object->position();
        member.initRotation = member.object->rotation();
    }
}

// Timers and contact subscriptions call back into this car, so they have to end with it.
void Vehicle::onRemove() {
    cancelTimers();
    contacts_.clear();
}

void Vehicle::cancelTimers() {
    turnTimer_.cancel();
    stopCheckTimer_.cancel();
}

Physics& Vehicle::physics() const {
    return ctx_.app.engine.physics;
}

std::span<const Vehicle::Member> Vehicle::wheels() const {
    // Before `launch` the list is empty, and a span may not start beyond its end; `min` turns that
    // case into an empty span.
    return std::span(members_).subspan(std::min(firstWheel, members_.size()));
}

std::vector<DisplayObject*> Vehicle::getWheels() const {
    std::vector<DisplayObject*> objects;
    for (const Member& wheel : wheels()) objects.push_back(&*wheel.object);
    return objects;
}

std::string Vehicle::partName(const DisplayObject& member) const {
    if (body_.get() == &member) return "body";
    if (chassis_.get() == &member) return "chassis";
    const std::span<const Member> all = wheels();
    const auto wheel = std::ranges::find(all, &member, [](const Member& each) { return each.object.get(); });
    return wheel == all.end() ? "" : fmt::format("wheel {}", wheel - all.begin() + 1);
}

CarEquipMgr& Vehicle::equipsMgr() const {
    require(equipsMgr_, "a car has no equipment before it has started");
    return *equipsMgr_;
}

// Only the chassis is asked whether there are bodies, so all members must gain and lose theirs
// together.
void Vehicle::eachSetProperties(const std::function<void(Body&)>& change) const {
    if (hasNoPhysics()) return;
    for (const Member& member : members_) change(*bodyOf(*member.object));
}

double Vehicle::getMass() const {
    double mass = 0;
    eachSetProperties([&](const Body& body) { mass += body.mass(); });
    return mass;
}

Vec2 Vehicle::massCenter() const {
    std::vector<DisplayObject*> objects = getWheels();
    objects.insert(objects.end(), {&*body_, &*chassis_});
    return getMassCenter(objects);
}

// Shifts every member by the same offset, which keeps their arrangement. With the middle of the
// body at (100, 50), a call with (300, 80) moves each by (200, 30). A body without bounds counts
// as the point it stands on.
void Vehicle::setPosition(double x, double y) {
    const Bounds box = body_->boundsUnder(body_->localTransform()).value_or(Bounds::at(body_->position()));
    const Vec2 offset = Vec2{x, y} - box.center();
    for (const Member& member : members_) member.object->translate(offset);
}

void Vehicle::setLinearSpeed(Vec2 velocity) {
    eachSetProperties([&](Body& body) { body.setLinearVelocity(velocity); });
}

void Vehicle::setGravityScale(double scale) {
    eachSetProperties([&](Body& body) { body.setGravityScale(scale); });
}

void Vehicle::setCarDamping(double damping) {
    if (hasNoPhysics()) return;
    for (const Member& wheel : wheels()) bodyOf(*wheel.object)->setAngularDamping(damping);
}

void Vehicle::resetCarDamping() {
    eachSetProperties([](Body& body) {
        body.setLinearDamping(bodyLinearDamping);
        body.setAngularDamping(bodyAngularDamping);
    });
    // Has to come last: the loop above gave the wheels the body's 3, and this raises them to 17.5.
    setCarDamping(wheelAngularDamping);
}

void Vehicle::addBodies() {
    for (const Member& member : members_) {
        physics().addBody(*member.object, BodyType::Dynamic, member.shapes).setBullet(member.object != chassis_);
    }
}

// Anchors are taken from where the members stand now, so they must be in their proper places
// first. `repaired` therefore moves them before it calls this.
void Vehicle::addJoints() {
    joints_.push_back(physics().addJoint(*chassis_, *body_, WeldJointOptions{chassis_->position()}));
    for (const Member& wheel : wheels()) {
        const WheelJointOptions axle{wheel.object->position(), suspensionAxis, handling_.suspension};
        joints_.push_back(physics().addJoint(axleCarrier(), *wheel.object, axle));
    }
}

void Vehicle::removeJoints() {
    // Leaves the list empty, which is how `repaired` knows that joints have to be made anew.
    for (const auto& joint : std::exchange(joints_, {})) physics().removeJoint(joint);
}

void Vehicle::broken(int maxLinearVelocity, int maxAngularVelocity) {
    const auto upTo = [&](int limit) -> double { return ctx_.app.engine.random.integer(-limit, limit); };
    // Each member draws its own velocities, so the pieces part once the joints are gone.
    eachSetProperties([&](Body& body) {
        body.setLinearVelocity({upTo(maxLinearVelocity), upTo(maxLinearVelocity)});
        body.setAngularVelocity(upTo(maxAngularVelocity));
    });
    removeJoints();
    // Otherwise the rest of a hop's righting pushes would go on turning the loose chassis.
    turnTimer_.cancel();
    broken_ = true;
}

void Vehicle::repaired() {
    for (const Member& member : members_) {
        member.object->setPosition(member.initPosition);
        member.object->setRotation(member.initRotation);
    }
    // Without bodies the pictures still go back to their places, but the car stays marked as
    // broken if it was.
    if (hasNoPhysics()) return;
    eachSetProperties([](Body& body) {
        body.setLinearVelocity({});
        body.setAngularVelocity(0);
    });
    if (joints_.empty()) addJoints();
    broken_ = false;
    resetCarDamping();
}

// Touches neither places nor joints, which are left to `repaired`. The contact subscriptions stay
// too, so touches are still counted after the callbacks are gone.
void Vehicle::resetStatus() {
    clearCollisionCallBack();
    cancelTimers();
    speedUp(0);
    throttle_.cut();
    underControl_ = true;
    isDead = isInGoal = broken_ = inTheAir_ = false;
}

void Vehicle::removeAllPhysics() {
    cancelTimers();
    removeJoints();
    for (const Member& member : members_) removeBody(*member.object);
}

void Vehicle::resetAllPhysics() {
    if (!hasNoPhysics()) return;
    // A stopped world can leave old handles in the list. With them there, `repaired` would make no
    // joints for the new bodies.
    removeJoints();
    addBodies();
    repaired();
}

void Vehicle::setCollisionListener(CollisionCallback callback) {
    inTheAir_ = true;
    touchCount_ = 0;
    if (callback) addCollisionCallBack(std::move(callback));
    // Drops the earlier subscriptions, so that a second call does not count each contact twice.
    // Callbacks from earlier calls are kept.
    contacts_.clear();
    for (const Member& member : members_) {
        if (member.object == chassis_) continue;
        contacts_.emplace_back(collisionsOf(*member.object).add([this](const Collision& c) { onCollision(c); }));
    }
}

void Vehicle::onCollision(const Collision& collision) {
    // Contacts from before `resetTouch` may still report their end.
    touchCount_ = std::max(0, touchCount_ + (collision.phase == CollisionPhase::Began ? 1 : -1));
    // With the body and one wheel touching, the count is 2; when one lets go it is 1, and the car
    // is still not in the air.
    inTheAir_ = touchCount_ == 0;
    // Loops over a copy, since a callback may add or clear callbacks. If one removes the car, the
    // rest are not called.
    for (const CollisionCallback& callback : std::vector(collidedCallBacks_)) {
        if (!isRemoved()) callback(collision);
    }
}

}  // namespace tw::car
