#pragma once

#include "runtime/base/listeners.h"

namespace tw::inline runtime {

class DisplayObject;

enum class CollisionPhase { Began, Ended, PreSolve, PostSolve };

/// Two shapes meeting, reported once the step is over: a listener may remove anything, or stop the world.
/// Every `Began` is followed by its `Ended`, even when a body goes in between, unless the world is stopped.
struct Collision {
    CollisionPhase phase = CollisionPhase::Began;
    DisplayObject* self = nullptr;   ///< never null
    DisplayObject* other = nullptr;  ///< null only when the contact ended because that object was removed
    int selfElement = 0;             ///< the shape's place in the list that its body was made from, from 1
    int otherElement = 0;
    double impulse = 0;  ///< `PostSolve` only: how hard the shapes were pushed apart, in newton seconds

    Collision fromOtherSide() const { return {phase, other, self, otherElement, selfElement, impulse}; }
};

using CollisionListeners = Listeners<void(const Collision&)>;

/// Who hears an object's contacts begin and end. They belong to the object, so they can be added before it has a
/// body, and stay when it loses one and gets another.
CollisionListeners& collisionsOf(DisplayObject& object);

/// Tells the listeners of `collision.self`.
void notifyObject(const Collision& collision, const ErrorBarrier& barrier);

}  // namespace tw::inline runtime
