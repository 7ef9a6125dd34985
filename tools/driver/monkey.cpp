#include "driver/monkey.h"

#include "driver/sight.h"

namespace tw::driver {
namespace {

/// Apart from any that a script would use.
constexpr Input::Finger firstFinger = 1'000'000'000;

/// The chance in a frame that each finger comes down. One finger does most, or few gestures would ever succeed.
constexpr std::array eagerness{0.12, 0.008, 0.002};
/// The chance that a gesture begins where the last did. Some buttons want a second tap.
constexpr double persistence = 0.35;

}  // namespace

void Monkey::act() {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        auto& gesture = fingers_[i];
        const Input::Finger finger = firstFinger + static_cast<Input::Finger>(i);
        if (!gesture) {
            if (!random_.chance(eagerness[i])) continue;
            gesture = chooseGesture();
            engine_.input.press(finger, gesture->from);
        } else if (++gesture->framesDone <= gesture->frames) {
            const double done = static_cast<double>(gesture->framesDone) / gesture->frames;
            engine_.input.move(finger, lerp(gesture->from, gesture->to, done));
        } else if (random_.chance(0.02)) {
            gesture.reset();
            engine_.input.cancel(finger);
        } else {
            engine_.input.lift(finger, std::exchange(gesture, std::nullopt)->to);
        }
    }
}

void Monkey::liftAll() {
    Input::Finger finger = firstFinger;
    for (auto& gesture : fingers_) {
        if (gesture) engine_.input.lift(finger, std::exchange(gesture, std::nullopt)->to);
        ++finger;
    }
}

Monkey::Gesture Monkey::chooseGesture() {
    if (!random_.chance(persistence)) spot_ = choosePoint(0.85);
    const Vec2 from = spot_;
    const double kind = random_.unit();
    if (kind < 0.55) return {from, from, random_.integer(0, 5)};
    if (kind < 0.62) return {from, from, random_.integer(20, 180)};
    return {from, choosePoint(0.3), random_.integer(2, 40)};
}

Vec2 Monkey::choosePoint(double favour) {
    Bounds area = engine_.viewport.visible();
    if (random_.chance(favour)) {
        // The parent first, or the hundred parts of a car would crowd out the buttons.
        const auto families = touchableAreas(engine_.stage);
        if (!families.empty()) area = random_.pick(random_.pick(families));
    }
    return {random_.between(area.xMin, area.xMax), random_.between(area.yMin, area.yMax)};
}

}  // namespace tw::driver
