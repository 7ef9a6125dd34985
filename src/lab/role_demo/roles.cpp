/*
 * Shows a small state machine at work as a text label. The states write their name into the role
 * and send events back to its machine, so resting and playing lead to idle by themselves after a
 * stay. The panda feeds the machine from touches, and separately fills its action queue, which the
 * states do not look at.
 */
#include "lab/role_demo/roles.h"

#include "frame/display/colors.h"
#include "frame/time/timer_manager.h"
#include "lab/role_demo/actions.h"

namespace tw::lab::role_demo {
namespace {

constexpr Milliseconds stay = 3s;

class IdleState : public BaseState {
public:
    explicit IdleState(DemoRole& role) : BaseState("idle"), role_(role) {}

private:
    void enter(const StateEvent&) override { role_.setText("idle"); }

    // The role owns the machine and the machine owns its states, so this reference holds as long
    // as the state does.
    DemoRole& role_;
};

class RestState : public BaseState {
public:
    RestState(App& app, DemoRole& role) : BaseState("resting"), role_(role), timers_(app) {}

private:
    void enter(const StateEvent&) override {
        role_.setText("resting");
        timers_.setTimeout(stay, [this] { role_.dsm.doEvent("idle"); });
    }

    // The timer's callback uses this state, so it must not outlive it.
    void onDestroy() override { timers_.cancelAll(); }

    DemoRole& role_;
    TimerManager timers_;
};

/// Takes as long to leave as it lasts.
class PlayState : public AsyncState {
public:
    PlayState(App& app, DemoRole& role) : AsyncState(app, "playing"), log_(app.log), role_(role), timers_(app) {}

private:
    void enter(const StateEvent&) override {
        role_.setText("playing");
        timers_.setTimeout(stay, [this] {
            role_.dsm.doEvent("idle");
            role_.setText("played");
        });
    }

    void leave(const StateEvent&) override {
        // If something else ends the play early, the stay timer must not send its "idle" as well.
        timers_.cancelAll();
        log_.debug("leaving play");
        role_.setText("leave playing");
        timers_.setTimeout(stay, [this] {
            log_.debug("leaving play ok");
            // Reports that the leaving is done. Play entered at 0 s asks for idle at 3 s and gets
            // here at 6 s.
            ok();
        });
    }

    void onDestroy() override { timers_.cancelAll(); }

    const Logger& log_;
    DemoRole& role_;
    TimerManager timers_;
};

}  // namespace

DemoRole::DemoRole(Parent parent, App& app, std::string label)
    : Text(parent, {.text = std::move(label), .fontSize = 64, .color = hexColor("#ff0000aa")}), acm(app) {
    // The states come before the events that name them, and the start comes last.
    dsm.registerStateObject(std::make_unique<IdleState>(*this));
    dsm.registerStateObject(std::make_unique<RestState>(app, *this));
    dsm.registerStateObject(std::make_unique<PlayState>(app, *this));
    dsm.addEvent("start", {"none"}, "idle");
    dsm.addEvent("idle", {"*"}, "idle");
    // "playing" is not among the sources, so a touch during play begins no second one.
    dsm.addEvent("play", {"idle", "resting"}, "playing");
    dsm.addEvent("rest", {"idle"}, "resting");
    dsm.start("idle");
}

void DemoRole::redirectState() {
    // "rest" is defined from idle alone, so a role that rests or plays is left as it is.
    if (dsm.getState() == "idle") dsm.doEvent("rest");
}

void DemoRole::onRemove() {
    acm.removeSelf();
    dsm.removeSelf();
}

Panda::Panda(Parent parent, App& app) : DemoRole(parent, app, "PANDA") {
    setPosition(app.screen.center());
    registerDemoActions(acm);
    app.engine.input.touch.add(*this, app.touchRecord.createFunctionListener([this, &app](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            app.log.debug("touch");
            dsm.doEvent("play");
        }
        return false;
    }));
    // This timer is the engine's and not the role's own, so whileAlive drops the call if the panda
    // is gone within the second.
    app.engine.timers.after(1s, whileAlive([this] {
                                for (int request = 0; request < 3; ++request) acm.setNextAction("sleep");
                            }));
}

Dog::Dog(Parent parent, App& app) : DemoRole(parent, app, "DOG") {
    setPosition({0, app.screen.RH - 100});
}

}  // namespace tw::lab::role_demo
