#pragma once

#include <optional>
#include <vector>

#include "frame/app.h"
#include "frame/behaviour/base_state_machine.h"

namespace tw::lab {

/// Swims to and fro between points beyond the two sides of the screen, for as long as it is in the state "free".
class Fish : public Group {
public:
    using ArrivedListener = std::function<void(Fish&)>;

    Fish(Parent parent, App& app);

    /// Without one it stays where it is.
    const std::optional<Vec2>& target() const { return target_; }
    void setTarget(std::optional<Vec2> target);
    /// Content units a frame, on each axis.
    void setSpeed(Vec2 speed) { speed_ = speed; }
    /// Called on every frame in which it is at its target. Disconnect the result to remove it.
    Connection addArrivedListener(ArrivedListener listener) { return arrived_.add(std::move(listener)); }

private:
    void onRemove() override { fsm_.removeSelf(); }
    void swim();

    Logger logger_;
    std::optional<Vec2> target_;
    Vec2 speed_{4, 1};
    Listeners<void(Fish&)> arrived_;
    BaseStateMachine fsm_;
};

/// A school of fish, and the shape that it is to form.
struct FishManager {
    std::vector<Handle<Fish>> fish;
    std::vector<Vec2> targetShape;

    void add(Fish& one) { fish.emplace_back(one); }
    void setTargetShape(std::vector<Vec2> shape) { targetShape = std::move(shape); }
    void updateTargetShape(std::vector<Vec2> shape) { setTargetShape(std::move(shape)); }
};

}  // namespace tw::lab
