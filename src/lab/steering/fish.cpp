/*
 * Keeps a fish swimming by letting two classes drive each other. `Fish` moves toward its target
 * every frame and emits an arrival when it is near; the "free" state answers each arrival with a
 * new target and speed.
 */
#include "lab/steering/fish.h"

#include <fmt/format.h>

#include "frame/display/colors.h"

namespace tw::lab {
namespace {

class FreeState : public AsyncState {
public:
    FreeState(App& app, Fish& fish)
        : AsyncState(app, "free"), app_(app), fish_(fish), log_({"FreeState", app.log.getDebugMode()}) {}

private:
    void enter(const StateEvent&) override {
        setOut();
        arrivals_ = fish_.addArrivedListener([this](Fish& fish) {
            log_.debug("fish{} arrived target", fmt::ptr(&fish));
            setOut();
        });
    }

    // The listener captures this state, and while connected it would go on choosing targets after
    // the fish has left "free".
    void leave(const StateEvent&) override { arrivals_.disconnect(); }

    void setOut() {
        constexpr int margin = 100;
        const Screen& screen = app_.screen;
        Random& random = app_.engine.random;
        const auto pick = [&](double low, double high) -> double {
            return random.integer(static_cast<int>(low), static_cast<int>(high));
        };
        // From beyond one side the fish heads for the other. Between the sides chance decides, so
        // it may also keep its direction.
        const bool right = fish_.x() <= screen.L || (fish_.x() < screen.R && random.chance(0.5));
        fish_.setTarget(
            Vec2{right ? screen.R + margin : screen.L - margin, pick(screen.T + margin, screen.B - margin)});
        fish_.setSpeed({pick(4, 10), pick(1, 6)});
    }

    App& app_;
    Fish& fish_;
    Logger log_;
    Subscription arrivals_;
};

}  // namespace

Fish::Fish(Parent parent, App& app) : Group(parent), logger_({"Fish", app.log.getDebugMode()}) {
    add<Rect>(Bounds::around({25, 0}, {200, 100})).setFillColor(hexColor("FF00ffaa"));
    add<Rect>(Size{50, 50}).setFillColor(hexColor("00FFffaa"));

    fsm_.registerStateObject(std::make_unique<FreeState>(app, *this));
    fsm_.registerStateObject(std::make_unique<BaseState>("idle"));
    fsm_.addEvent("start", {"none"}, "free");
    fsm_.addEvent("free", {"*"}, "free");
    fsm_.start("free");
    app.engine.enterFrame.add(*this, [this] { swim(); });
}

void Fish::setTarget(std::optional<Vec2> target) {
    target_ = target;
    if (target) logger_.debug("target x={}", target->x);
}

void Fish::swim() {
    if (!target_) return;
    const bool right = target_->x > x();
    // The body reaches 75 units to the left of the origin and 125 to the right. Mirroring it for a
    // swim to the right keeps the short end in front.
    setXScale(right ? -1 : 1);
    // Both axes move by the full speed even when less is left, so at the target's height the fish
    // bobs around it.
    translate({right ? speed_.x : -speed_.x, target_->y > y() ? speed_.y : -speed_.y});

    const double left = distance(position(), *target_);
    logger_.debug("{}", left);
    // With a width of 200 and a speed of 10, arrival counts from 110 units away.
    if (left <= std::abs(speed_.x) + width() / 2) arrived_.emit(*this);
}

}  // namespace tw::lab
