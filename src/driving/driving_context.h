#pragma once

#include <map>
#include <string>

#include "frame/game_context.h"
#include "runtime/display/group.h"

namespace tw::car {
class Vehicle;
}

namespace tw::driving {

class LevelEventListener;

/// What a level may ask of the camera that follows the car.
class RunCamera {
public:
    /// A locked axis stands still. Freeing it glides back to the car.
    virtual void lockX(bool locked) = 0;
    virtual void lockY(bool locked) = 0;

protected:
    ~RunCamera() = default;
};

/// What a level may ask of the car's sounds.
class RunSounds {
public:
    /// Fades the engine out.
    virtual void carMoveStop() = 0;

protected:
    ~RunSounds() = default;
};

/// A level object that the car touched, and the car's part that touched it: a body, or a wheel.
struct CarTouch {
    Handle<DisplayObject> object;
    Handle<DisplayObject> carPart;
};

/// What ends a run, as the level tells its scene.
struct RunCause {
    enum class Kind {
        endMark,   ///< reached: a win with three stars, a fail with fewer
        dead,      ///< a level object's `dead` action
        bomb,      ///< a level object's `bomb` action
        failLine,  ///< the car's body has fallen below the level
    };

    Kind kind;
    CarTouch touch;  ///< null handles where no object ended it, or where none was touched
};

/// How a level ends its run. None of these takes the level down, so an action may go on after calling one.
class RunEnding {
public:
    /// Nobody drives the car any more. The physics goes on.
    virtual void pause() = 0;
    virtual void fail(const RunCause& cause) = 0;
    virtual void finish(int starCount, const RunCause& cause) = 0;

protected:
    ~RunEnding() = default;
};

/// One level with a car in it, as the level's actions see it. Whatever a kind of game lacks stays null.
class DrivingContext : public GameContext {
public:
    /// A run that reaches the end mark with fewer has failed.
    static constexpr int starsToFinish = 3;

    using GameContext::GameContext;

    Handle<car::Vehicle> car;
    RunCamera* camera = nullptr;
    RunSounds* sndMgr = nullptr;
    RunEnding* scene = nullptr;  ///< only a build level has one

    int starCount = 0;
    Vec2 initGravity;
    /// While the actions that a touch of the car set off run: what was touched, by which part of the car.
    CarTouch touch;  ///< what a boost goes back to

    // Only the road game has these.
    Handle<Group> grounds;  ///< the layer that the car drives in
    Handle<Group> uiView;   ///< lies over the level, in screen units
    Handle<Group> cloud1;

    // For a game that talks to its levels.
    LevelEventListener* game = nullptr;
    std::map<std::string, std::string, std::less<>> variables;  ///< what "$name" stands for in a behaviour string
};

}  // namespace tw::driving
