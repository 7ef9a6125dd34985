/*
 * Owns the solver's world and drives it: `step` advances it, moves the objects to match, and only
 * then delivers the queued contacts, so listeners see final positions and an unlocked world. The
 * world's own body list is the one register of bodies, and `bodies` copies it for everything that
 * visits them. Region and ray queries convert to metres, collect through a callback, and answer
 * with game objects.
 */
#include "runtime/physics/physics.h"

#include "runtime/base/units.h"
#include "runtime/physics/contact_queue.h"
#include "runtime/physics/user_data.h"

namespace tw::inline runtime {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

struct RegionQuery final : b2QueryCallback {
    b2AABB region{};
    std::vector<DisplayObject*> objects;

    bool ReportFixture(b2Fixture* fixture) override {
        // The broad phase keeps padded boxes, so it offers more than really meet the region.
        b2AABB box{};
        fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        DisplayObject* object = &objectOf(*fixture);
        // An object with several shapes in the region is offered once for each, but listed once.
        if (b2TestOverlap(box, region) && std::ranges::count(objects, object) == 0) objects.push_back(object);
        // True asks for the next shape; false would end the query early.
        return true;
    }
};

struct RayQuery final : b2RayCastCallback {
    PhysicsUnits units;
    std::vector<RayHit> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back(
            {&objectOf(*fixture), elementOf(*fixture), units.toContent(point), {normal.x, normal.y}, fraction});
        // Returning the full length leaves the ray unclipped. Returning `fraction` would hide
        // whatever lies beyond this hit.
        constexpr float wholeRay = 1;
        return wholeRay;
    }
};

}  // namespace

Physics::Physics(const ErrorBarrier& barrier) : barrier_(barrier), contacts_(std::make_unique<ContactQueue>()) {
    makeWorld();
}

Physics::~Physics() {
    // This runs before any member is destroyed, so the world still exists while its bodies are
    // detached.
    for (Body* body : bodies()) body->detach();
}

void Physics::makeWorld() {
    world_ = std::make_unique<b2World>(unscaled(gravity_));
    // The world keeps a bare pointer to the queue. `contacts_` is declared before `world_`, so it
    // is destroyed after it.
    world_->SetContactListener(contacts_.get());
    const b2BodyDef fixed;
    ground_ = world_->CreateBody(&fixed);
}

void Physics::stop() {
    running_ = false;
    for (Body* body : bodies()) body->detach();
    // Cleared after the detaching, so that ends noted while bodies leave are dropped too.
    contacts_->clear();
    // `makeWorld` reads `gravity_`, so the default must be back before it runs.
    gravity_ = defaultGravity;
    // A used world solves in an order that depends on its past. A fresh one makes every run of a level the same.
    makeWorld();
}

std::vector<Body*> Physics::bodies() const {
    // A copy, because callers may detach bodies as they go, which would break a walk along the
    // solver's linked list.
    std::vector<Body*> bodies;
    for (b2Body* solid = world_->GetBodyList(); solid; solid = solid->GetNext()) {
        // The ground has no `Body`, so it is neither visited nor counted.
        if (Body* body = ownerOf(*solid)) bodies.push_back(body);
    }
    return bodies;
}

void Physics::setGravity(Vec2 gravity) {
    if (gravity == gravity_ || !admit(isSolvable(gravity), "gravity")) return;
    gravity_ = gravity;
    world_->SetGravity(unscaled(gravity));
    // New gravity does not wake sleeping bodies by itself; they would hang where they rest.
    for (Body* body : bodies()) body->solid().SetAwake(true);
}

void Physics::setScale(double unitsPerMetre) {
    if (unitsPerMetre == scale()) return;
    // NaN fails the first comparison, so it is refused here as well.
    require(unitsPerMetre >= 1 && isSolvable(unitsPerMetre), "a metre cannot be {} content units", unitsPerMetre);
    units_.perMetre = unitsPerMetre;
    for (Body* body : bodies()) body->followObject();
}

Body& Physics::addBody(DisplayObject& object, BodyType type, std::span<const BodyShape> shapes) {
    require(!object.isRemoved(), "a removed object cannot be given a body");
    removeBody(object);
    return object.attach<Body>(*this, type, shapes);
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const BodyShape& shape) {
    return addBody(object, type, std::span(&shape, 1));
}

std::vector<DisplayObject*> Physics::queryRegion(const Bounds& region) const {
    const Vec2 low{region.xMin, region.yMin};
    const Vec2 high{region.xMax, region.yMax};
    // An infinite or NaN edge gives an empty answer, not an exception.
    if (!isSolvable(low) || !isSolvable(high)) return {};
    RegionQuery query;
    query.region = {units_.toMetres(low), units_.toMetres(high)};
    world_->QueryAABB(&query, query.region);
    return std::move(query.objects);
}

std::vector<RayHit> Physics::rayCast(Vec2 from, Vec2 to) const {
    if (!isSolvable(from) || !isSolvable(to)) return {};
    const b2Vec2 start = units_.toMetres(from);
    const b2Vec2 end = units_.toMetres(to);
    // Measured after rounding to single precision, where two different points can become one. The
    // solver asserts on a ray without length.
    if (b2Distance(start, end) <= b2_epsilon) return {};
    RayQuery query;
    query.units = units_;
    world_->RayCast(&query, start, end);
    // The solver reports hits in the order of its tree, not by distance. Equal fractions keep that
    // order.
    std::ranges::stable_sort(query.hits, {}, &RayHit::fraction);
    return std::move(query.hits);
}

void Physics::step() {
    if (!running_) return;
    // Set afresh for each step, so a listener added during delivery first hears about the next
    // step.
    contacts_->notePreSolve = !preCollision.empty();
    contacts_->notePostSolve = !postCollision.empty();
    world_->Step(static_cast<float>(Seconds(stepTime).count()), velocityIterations, positionIterations);
    for (Body* body : bodies()) body->moveObject();
    reportContacts();
}

void Physics::reportContacts() {
    // The queue is asked again each time round: a listener that calls `stop` empties it and so
    // ends the loop.
    while (const auto contact = contacts_->take()) {
        if (contact->phase == CollisionPhase::PreSolve) {
            preCollision.emitBehind(barrier_, *contact);
        } else if (contact->phase == CollisionPhase::PostSolve) {
            postCollision.emitBehind(barrier_, *contact);
        } else {
            notifyObject(*contact, barrier_);
            // The second object hears the same contact with itself as `self` and the element
            // numbers exchanged.
            if (contact->other) notifyObject(contact->fromOtherSide(), barrier_);
            collision.emitBehind(barrier_, *contact);
        }
    }
}

}  // namespace tw::inline runtime
