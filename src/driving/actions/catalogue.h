#pragma once

#include "driving/actions/action.h"

namespace tw::driving {

/// By its name in behaviour strings. Null for any other.
ActionKind* actionNamed(std::string_view name);

/// One that lacks what it works on (its target, the car, a layer of the road game) does nothing.
namespace actions {

// Each pins its target to an unseen anchor, until the run ends or `physicToStatic` freezes it.
ActionKind rotate;
ActionKind moveLeftRight;
ActionKind moveUpDown;
ActionKind pendulum;
ActionKind revolvingStick;
ActionKind seesaw;

// The target's body and look.
ActionKind physicToDynamic;
ActionKind physicToStatic;
ActionKind destroy;
ActionKind disappear;
ActionKind prop;
ActionKind removeJoint;

// The car.
ActionKind bounce;
ActionKind speed;
/// The rocket: for most of a second the car drives itself, and clings to the track.
ActionKind speedUp;
ActionKind camera;

// The rules. Only the first ending that a car meets counts.
ActionKind star;
/// The end mark.
ActionKind stop;
ActionKind dead;
ActionKind bomb;
/// Breaks the car, and leaves the ending to other actions.
ActionKind bomb2;
ActionKind eventDispatcher;

// Sounds go on after the run.
ActionKind audio;
ActionKind audioBg;

// Scenery. Only the first two work in a build level.
/// Shows a skeleton in the target's place, and switches its animations.
ActionKind spine;
ActionKind weather;
ActionKind water;
ActionKind fountain;
ActionKind desertDust;
ActionKind cloud;
ActionKind dark;

}  // namespace actions

}  // namespace tw::driving
