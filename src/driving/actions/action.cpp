/*
 * Prepares one action so that it can run repeatedly: the constructor finds its kind by name and
 * has the properties checked, so bad input fails there, and execute only runs the resulting
 * callback.
 */
#include "driving/actions/action.h"

#include "driving/actions/catalogue.h"
#include "driving/level_object.h"

namespace tw::driving {

LevelAction::LevelAction(const ActionScope& scope, const ActionPiece& piece) : ctx_(scope.ctx) {
    require(scope.target, "property target cannot be nil");
    ActionKind* const kind = actionNamed(piece.name);
    require(kind, "action name {} not exists, target={}", piece.name, LevelObject::uniqueNameOf(*scope.target));

    Properties properties(piece.properties, scope.ctx.variables);
    work_ = kind(scope, properties);
    delay_ = properties.time("delay", {0, 10000});
}

void LevelAction::execute() {
    if (delay_ == 0ms) return work_();
    ctx_.timerMgr.setTimeout(delay_, whileAlive([this, touch = ctx_.touch] {
                                 // The work sees the touch from when it was scheduled; the
                                 // context's current one is put back afterwards.
                                 const CarTouch outer = std::exchange(ctx_.touch, touch);
                                 work_();
                                 ctx_.touch = outer;
                             }));
}

}  // namespace tw::driving
