#pragma once

#include <optional>

#include "frame/collections/counter.h"
#include "graphics/touch/drag.h"
#include "runtime/display/text.h"

namespace tw::graphics {

/// A creature that roams until it is caught and dropped on its twin. A subclass gives it a skeleton and steers it.
class Creature : public Group {
public:
    using Group::Group;

    int nameId = 0;  ///< the same for twins
    Vec2 speed;
    Bounds clampBoundary;  ///< where it may be set down
    bool isDead = false;
    bool loseTheFreedom = false;  ///< it is held, or on its way back inside the boundary

    // Its moods, which start afresh when it is set free.
    std::optional<CircularCounter> counter;
    int checkBoundaryTime = -1;
    int suspect_timer = -1;
    int scared_timer = 0;
    int scared_timer_delay = 0;

    /// Loops the animation "move" on the first track.
    virtual void playMove(double timeScale) = 0;
    /// Takes its skeleton off its creator's list, and lets go of it.
    virtual void removeDancer() = 0;
};

/// Shows how many pairs have been found.
class MatchCounter : public Text {
public:
    using Text::Text;

    int count = 0;
};

class CreatureHandler : public DragHandler {
public:
    struct Options {
        Handle<Group> parent;        ///< holds all the creatures
        Handle<Group> garbageGroup;  ///< takes those that are matched
        Handle<MatchCounter> matchCount;
    };

    CreatureHandler(DisplayObject& object, App& app, Options options);

private:
    bool onTouch(const TouchEvent& event) override;

    void grab();
    void drop();
    Creature* twinBeneath() const;
    void retire(Creature& creature) const;
    void countMatch() const;
    void setFree();

    Creature& creature_;
    Options options_;
    Vec2 prevSpeed_;
    Tween goingBack_;
};

inline CreatureHandler& addBugTouch(App& app, Creature& creature, CreatureHandler::Options options) {
    return creature.attach<CreatureHandler>(app, std::move(options));
}

}  // namespace tw::graphics
