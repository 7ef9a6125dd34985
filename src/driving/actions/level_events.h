#pragma once

#include "driving/actions/grammar/properties.h"
#include "runtime/display/display_object.h"

namespace tw::driving {

/// What a level tells its game through "event_dispatcher".
struct LevelEvent {
    Handle<DisplayObject> target;
    Extension extension;
};

/// A game that hears its levels' events.
class LevelEventListener {
public:
    virtual void sigEmit(std::string_view name, const LevelEvent& event) = 0;
    /// For an event that the level gave no name.
    virtual std::string defaultSignal() const { return {}; }

protected:
    ~LevelEventListener() = default;
};

}  // namespace tw::driving
