#pragma once

#include <memory>
#include <span>
#include <vector>

#include "driving/driving_context.h"
#include "driving/level_object.h"

namespace tw::inline runtime {
struct Collision;
}

namespace tw::driving {

struct RunEffects;

/// Brings a level to life for one run: turns its objects' behaviour strings into actions, and runs those on load and
/// when the car meets an object. Dropping it undoes the run; the context must still be there.
class Parser : public Tracked {
public:
    explicit Parser(DrivingContext& ctx);
    ~Parser();

    /// Starts the run. The objects have their bodies by now. Throws for a malformed string, before any action has run.
    void registerAll(std::span<LevelObject* const> allSprites);

    /// Parses them all, then runs their on-load actions in this order. A string can name any of them that comes from
    /// its own level.
    void parseAndRegister(std::span<LevelObject* const> sprites);
    void addCarCollisionTrigger();

    /// Removes all that the actions made, and cancels every timer and tween of the context. What they changed on the
    /// objects and the car stays. Harmless when repeated, but not to be called by an action.
    void removeSelf();
    bool isAlive() const { return !lifeline().expired(); }

private:
    struct Behaviour;

    void parse(Behaviour& behaviour);
    void watchCollisionWith(Behaviour& behaviour, const std::string& otherName);
    DisplayObject& targetNamed(const LevelObject& carrier, const std::string& name) const;
    DisplayObject* findObject(const LevelObject& carrier, std::string_view uniqueName) const;
    Behaviour* behaviourOf(const DisplayObject* object) const;
    void onCarCollision(const Collision& collision);
    void runSoon(Behaviour& behaviour, Trigger trigger, DisplayObject* carPart);

    DrivingContext& ctx_;
    std::unique_ptr<RunEffects> effects_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace tw::driving
