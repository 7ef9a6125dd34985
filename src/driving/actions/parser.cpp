/*
 * Turns the objects' strings into queues of actions, one queue per trigger, held in a Behaviour
 * for each object. Once all are parsed, the on-load queues run; later, contacts of the car or of a
 * watched object look up their Behaviour and run the matching queue, mostly after a short timer.
 * Timers and collision handlers hold plain references to the Behaviours, which therefore live on
 * the heap and are dropped only when the run ends.
 */
#include "driving/actions/parser.h"

#include <deque>

#include "car/physics/vehicle.h"
#include "driving/actions/action.h"
#include "driving/actions/run_effects.h"

namespace tw::driving {
namespace {

/// From a touch to its actions.
constexpr Milliseconds reactionTime = 20ms;

}  // namespace

/// One object's part in this run.
struct Parser::Behaviour {
    explicit Behaviour(LevelObject& object) : object(object) {}

    /// `carPart` is the car's part whose touch set the trigger off, if one did.
    void run(DrivingContext& ctx, Trigger trigger, const Handle<DisplayObject>& carPart = {}) {
        // The touch is lent to the actions for this run of the queue and put back afterwards, so a
        // run nested in another does not lose the outer one's. Without a car part, both halves are
        // empty.
        const CarTouch outer = std::exchange(ctx.touch, {carPart && object ? &object->object() : nullptr, carPart});
        for (LevelAction& action : actions[trigger]) action.execute();
        ctx.touch = outer;
    }

    Handle<LevelObject> object;
    std::map<Trigger, std::deque<LevelAction>> actions;
    // Set by the first contact and not cleared again, so OnRoleCollied comes once in a run.
    bool hasCollided = false;
    int collideCount = 0;  ///< contacts with the car that have begun and not ended
    Subscription collisions;
};

Parser::Parser(DrivingContext& ctx) : ctx_(ctx), effects_(std::make_unique<RunEffects>()) {}

Parser::~Parser() {
    removeSelf();
}

void Parser::registerAll(std::span<LevelObject* const> allSprites) {
    parseAndRegister(allSprites);
    addCarCollisionTrigger();
}

void Parser::parseAndRegister(std::span<LevelObject* const> sprites) {
    require(isAlive(), "the run is over");
    const size_t known = behaviours_.size();
    // All are added before the first is parsed, because findObject searches this list and an
    // object may name one that comes after it.
    for (LevelObject* sprite : sprites) behaviours_.push_back(std::make_unique<Behaviour>(*sprite));

    const auto added = std::span(behaviours_).subspan(known);
    for (const auto& behaviour : added) {
        try {
            parse(*behaviour);
        } catch (const Error& error) {
            fail("{}: {}", behaviour->object->label(), error.what());
        }
    }
    for (const auto& behaviour : added) behaviour->run(ctx_, Trigger::OnLoad);
}

void Parser::addCarCollisionTrigger() {
    if (!ctx_.car) return;
    // The car serves several runs, so its callback is tied to this parser's lifeline, which
    // expire() ends.
    ctx_.car->addCollisionCallBack(whileAlive([this](const Collision& collision) { onCarCollision(collision); }));
}

void Parser::removeSelf() {
    if (!isAlive()) return;
    // First, so that a repeated call returns above.
    expire();
    // The actions were built with a reference to *effects_, so they go before it.
    behaviours_.clear();
    effects_.reset();
    ctx_.transMgr.cancelAll();
    // The timers of runSoon refer to Behaviours that are gone by now, so none may be left to fire.
    ctx_.timerMgr.cancelAll();
}

void Parser::parse(Behaviour& behaviour) {
    const LevelObject& carrier = *behaviour.object;
    for (const auto& [trigger, text] : carrier.zcUserCustomInfo) {
        // Only an OnCollidedWith string names a second object besides its actions; for the other
        // triggers `with` stays empty.
        const auto [with, pieces] = trigger == Trigger::OnCollidedWith
                                        ? parseCollidedWithString(text)
                                        : CollidedWithString{.pieces = parseActionString(text)};
        if (with) watchCollisionWith(behaviour, *with);
        for (const ActionPiece& piece : pieces) {
            // Without a "target" property, an action applies to the object that carries the
            // string.
            const auto named = piece.properties.find("target");
            auto& target = named == piece.properties.end() ? carrier.object() : targetNamed(carrier, named->second);
            behaviour.actions[trigger].emplace_back(ActionScope{ctx_, *effects_, target}, piece);
        }
    }
}

void Parser::watchCollisionWith(Behaviour& behaviour, const std::string& otherName) {
    const LevelObject& carrier = *behaviour.object;
    const Handle<DisplayObject> other = findObject(carrier, otherName);
    require(other, "OnCollidedWith target {} not exist in {}", otherName, carrier.levelName);

    behaviour.collisions = collisionsOf(carrier.object()).add([this, &behaviour, other](const Collision& collision) {
        // The other object may have been removed since, and an emptied handle must not match a
        // collision that has no object.
        if (!other || other != collision.other) return;
        // One meeting is enough: later contacts with the same object no longer arrive here.
        behaviour.collisions.disconnect();
        runSoon(behaviour, Trigger::OnCollidedWith, nullptr);
    });
}

DisplayObject& Parser::targetNamed(const LevelObject& carrier, const std::string& name) const {
    DisplayObject* target = findObject(carrier, name);
    require(target, "target {} not exist in {} (!{})", name, carrier.levelName, carrier.zcUniqueName);
    return *target;
}

// The loader must match as well as the name, so an object never finds a namesake from another
// level. The first match wins.
DisplayObject* Parser::findObject(const LevelObject& carrier, std::string_view uniqueName) const {
    for (const auto& behaviour : behaviours_) {
        const LevelObject* object = behaviour->object.get();
        if (object && object->zcUniqueName == uniqueName && object->loaderID == carrier.loaderID) {
            return &object->object();
        }
    }
    return nullptr;
}

Parser::Behaviour* Parser::behaviourOf(const DisplayObject* object) const {
    const LevelObject* wanted = object ? LevelObject::of(*object) : nullptr;
    // Most contacts are with plain ground.
    if (!wanted || wanted->zcUserCustomInfo.empty()) return nullptr;
    const auto found = std::ranges::find_if(behaviours_, [&](const auto& each) { return each->object == wanted; });
    return found == behaviours_.end() ? nullptr : found->get();
}

// Contacts are counted because several parts of the car can touch one object. With two wheels the
// count goes 0, 1, 2, 1, 0: OnRepeatableCollided is set off at the first step and OnLeave at the
// last, with nothing between. An end without a counted beginning is ignored, so the count cannot
// fall below zero.
void Parser::onCarCollision(const Collision& collision) {
    Behaviour* behaviour = behaviourOf(collision.other);
    if (!behaviour) return;

    if (!std::exchange(behaviour->hasCollided, true)) runSoon(*behaviour, Trigger::OnRoleCollied, collision.self);
    if (collision.phase == CollisionPhase::Began) {
        if (behaviour->collideCount++ == 0) runSoon(*behaviour, Trigger::OnRepeatableCollided, collision.self);
    } else if (behaviour->collideCount > 0) {
        // Runs at once, without the delay that the other car triggers have.
        if (--behaviour->collideCount == 0) behaviour->run(ctx_, Trigger::OnLeave, collision.self);
    }
}

void Parser::runSoon(Behaviour& behaviour, Trigger trigger, DisplayObject* carPart) {
    if (behaviour.actions[trigger].empty()) return;
    // The car may have left the object by then, so the part that touched it goes along.
    ctx_.timerMgr.setTimeout(
        reactionTime, [this, &behaviour, trigger, part = Handle(carPart)] { behaviour.run(ctx_, trigger, part); });
}

}  // namespace tw::driving
