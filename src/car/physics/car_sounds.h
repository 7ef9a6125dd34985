#pragma once

namespace tw::car {

/// The noises that a running car asks of its scene.
class CarSounds {
public:
    /// Every frame under power: keeps the engine going.
    virtual void carMove() = 0;
    /// Every frame under power: 0 at rest, 1 at 1500 units a second.
    virtual void setCarEngineVolume(double effort) = 0;
    /// The child has tapped the car, and it hops.
    virtual void carTouch() = 0;

protected:
    ~CarSounds() = default;
};

}  // namespace tw::car
