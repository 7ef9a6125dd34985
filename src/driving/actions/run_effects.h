#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/group.h"
#include "runtime/time/timers.h"

namespace tw::driving {

class Dust;
class Motion;
class Water;
class Weather;

/// What the actions of one run have made and share. All of it ends with this.
struct RunEffects {
    RunEffects();
    ~RunEffects();

    /// Has a display object removed at the end of the run, and hands it back.
    template <std::derived_from<DisplayObject> Object>
    Object& keep(Object& object) {
        kept_.emplace_back(object);
        return object;
    }

    std::vector<std::unique_ptr<Motion>> physicsJoints;
    std::vector<Handle<Water>> allWater;  ///< these only come to rest: they hold pieces of the level
    std::map<std::string, Handle<Weather>> weather;
    Handle<Dust> dust;
    Handle<DisplayObject> blackLayer;
    Timer speedUpTimer;

private:
    std::vector<Handle<DisplayObject>> kept_;
};

}  // namespace tw::driving
