#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "runtime/physics/physics.h"

namespace tw::zonecraft {

/// A collision of two tagged nodes, with A and B in the order that the callback was registered for.
struct TagCollision {
    struct Side {
        DisplayObject& sprite;
        std::string zcFixtureName;  ///< the node's unique name when it has no fixtures
        int zcFixtureId = 0;
    };

    CollisionPhase phase;
    Side a;
    Side b;
    double impulse = 0;
};

/// Hands the collisions of the whole world to one callback for each ordered pair of tags.
/// A callback may remove anything, its level included.
class TagCollisions {
public:
    using Handler = std::function<void(const TagCollision&)>;

    explicit TagCollisions(Physics& physics) : physics_(physics) {}

    /// No callback runs before this.
    void useZonecraftCollisionHandling();
    /// Stops listening and forgets every callback.
    void clear();

    // Each replaces the callback of that pair. The reverse pair is another entry, and only serves when this has none.
    void registerBeginOrEndCollisionCallbackBetweenTags(int tagA, int tagB, Handler callback) {
        beginOrEnd_[{tagA, tagB}] = std::move(callback);
    }
    void registerPreCollisionCallbackBetweenTags(int tagA, int tagB, Handler callback) {
        pre_[{tagA, tagB}] = std::move(callback);
    }
    void registerPostCollisionCallbackBetweenTags(int tagA, int tagB, Handler callback) {
        post_[{tagA, tagB}] = std::move(callback);
    }
    void cancelBeginOrEndCollisionCallbackBetweenTags(int tagA, int tagB) { beginOrEnd_.erase({tagA, tagB}); }
    void cancelPreCollisionCallbackBetweenTags(int tagA, int tagB) { pre_.erase({tagA, tagB}); }
    void cancelPostCollisionCallbackBetweenTags(int tagA, int tagB) { post_.erase({tagA, tagB}); }

    // The older spellings, which also print a reminder.
    void registerPreColisionCallbackBetweenTags(int tagA, int tagB, Handler callback);
    void registerPostColisionCallbackBetweenTags(int tagA, int tagB, Handler callback);

private:
    using Handlers = std::map<std::pair<int, int>, Handler>;

    /// Whether a callback was registered for the collision as seen from this side.
    static bool deliver(const Handlers& handlers, const Collision& collision);
    static Subscription listen(CollisionListeners& event, const Handlers& handlers);

    Physics& physics_;
    Handlers beginOrEnd_;
    Handlers pre_;
    Handlers post_;
    std::array<Subscription, 3> listening_;
};

}  // namespace tw::zonecraft
