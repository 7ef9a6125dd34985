#pragma once

#include <memory>
#include <span>
#include <string>

#include "frame/behaviour/action_manager.h"
#include "frame/behaviour/base_state_machine.h"
#include "frame/game_context.h"
#include "runtime/display/display_object.h"

namespace tw::roles {

/// Makes any display object an actor of a game, with an action queue and a state machine:
/// `role.attach<RoleModel>(ctx)`. Its actions and states are handed the model, and so reach the object and the context.
class RoleModel : public Attachment {
public:
    RoleModel(DisplayObject& role, GameContext& ctx) : Attachment(role), ctx(ctx), actionMgr(ctx.app) {}

    const Handle<GameContext> ctx;
    ActionManager actionMgr;
    BaseStateMachine fsm;

    /// Requests a `Kind`, made from the queue, this model and `args`.
    template <std::derived_from<Action> Kind, typename... Args>
    void addAction(ActionPriority priority, Args&&... args) {
        actionMgr.setNextAction(actionMgr.make<Kind>(*this, std::forward<Args>(args)...), priority);
    }
    void addAction(const std::string& name, ActionPriority priority = ActionPriority::Normal) {
        actionMgr.setNextAction(name, priority);
    }

    template <std::derived_from<Action> Kind>
    void registerAction(const std::string& name) {
        actionMgr.registerAction(name, [this](ActionManager& queue) { return queue.make<Kind>(*this); });
    }

    /// Adds a `State`, made from this model and `args`.
    template <std::derived_from<BaseState> State, typename... Args>
    void registerState(Args&&... args) {
        fsm.registerStateObject(std::make_unique<State>(*this, std::forward<Args>(args)...));
    }

    void addStateEvents(std::span<const StateMachine::Rule> events) {
        for (const auto& [name, from, to] : events) fsm.addEvent(name, from, to);
    }
    auto doStateEvent(std::string_view name, StateMachine::Args args = {}) {
        return fsm.doEvent(name, std::move(args));
    }

    void destroyRole() { detach(); }

private:
    void onDetach() override {
        actionMgr.removeSelf();
        fsm.removeSelf();
    }
};

}  // namespace tw::roles
