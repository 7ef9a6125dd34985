#pragma once

#include "driving/actions/grammar/properties.h"
#include "driving/driving_context.h"
#include "runtime/physics/body.h"

namespace tw::driving {

struct RunEffects;

/// All that an action works with. It is cheap to copy, and holds until the end of the run.
struct ActionScope {
    DrivingContext& ctx;
    RunEffects& effects;
    Handle<DisplayObject> target;  ///< another action may remove it at any time

    /// Null when the target has none, or has gone.
    Body* targetBody() const { return target ? bodyOf(*target) : nullptr; }

    /// Work that is skipped once the target has gone.
    Callback onTarget(std::function<void(DisplayObject&)> work) const {
        return [target = target, work = std::move(work)] {
            if (target) work(*target);
        };
    }
};

/// One kind of action. It reads and checks its properties, changes nothing, and answers what every execution is to
/// do. That callback keeps whatever it must remember from one execution to the next.
using ActionKind = Callback(const ActionScope& scope, Properties& properties);

/// One piece of a behaviour string, checked and ready.
class LevelAction : public Tracked {
public:
    /// Throws for an unknown name and for bad properties.
    LevelAction(const ActionScope& scope, const ActionPiece& piece);

    /// At once, or after the piece's "delay" on a timer of the context, with the context's touch as it is now.
    void execute();

private:
    DrivingContext& ctx_;
    Callback work_;
    Milliseconds delay_;
};

}  // namespace tw::driving
