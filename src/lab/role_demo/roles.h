#pragma once

#include "frame/app.h"
#include "frame/behaviour/action_manager.h"
#include "frame/behaviour/base_state_machine.h"
#include "runtime/display/text.h"

namespace tw::lab::role_demo {

/// A label that shows the state of its machine: "idle", "resting" or "playing".
class DemoRole : public Text {
public:
    BaseStateMachine dsm;
    ActionManager acm;

    /// Sends an idle role to rest.
    void redirectState();

protected:
    DemoRole(Parent parent, App& app, std::string label);

private:
    void onRemove() override;
};

/// Plays whenever the screen is touched, and soon after its making asks three times in a row to sleep.
class Panda : public DemoRole {
public:
    Panda(Parent parent, App& app);
};

class Dog : public DemoRole {
public:
    Dog(Parent parent, App& app);
};

/// The demo: a panda, and a group for an interface that has no controls.
class GM : public Group {
public:
    GM(Parent parent, App& app) : Group(parent), panda(add<Panda>(app)) {}

    const Handle<Panda> panda;
    Handle<Group> ui;

    void init() { ui = add<Group>(); }
    void exit() const { panda->removeSelf(); }
};

}  // namespace tw::lab::role_demo
