#pragma once

#include "car/document/car_document.h"
#include "car/physics/car_shapes.h"
#include "car/physics/vehicle.h"
#include "car/storage/car_folder.h"

namespace tw::inline runtime {
class Texture;
}

namespace tw::car {

class CarGroup;
class PartView;

/// The child's car in a physics world: its body picture, shaped like its parts, on its own wheels.
///
///     Car& car = ground.add<Car>(ctx, parts, Car::Options{.folder = folder, .imageWH = document.imageWH});
///     if (const Status started = car.start([&] { car.setPosition(x, y); }); !started) ...
///
/// `car.touch.clear()` after the start makes one that ignores taps.
class Car final : public Vehicle {
public:
    struct Options {
        CarFolder folder;    ///< holds the body picture
        ImageSizes imageWH;  ///< of the car's document
        CarSounds* sounds = nullptr;
        /// For a car that is only for show: nothing but its wheels touches the ground.
        bool simpleBody = false;
        /// Pipes and stacks work only at speed. False: they never rest.
        bool equipmentFollowsSpeed = true;
    };

    /// Takes the parts out of `carGroup`, as they lie on the screen, and leaves it empty. A part of an impossible size
    /// or in an impossible place is dropped.
    Car(Parent parent, GameContext& ctx, CarGroup& carGroup, Options options);

    // Both only count before the start.
    void setFilter(const CollisionFilter& filter) { filters_ = {filter, filter}; }
    void setWheelCollideFilter(const CollisionFilter& filter) { filters_.wheel = filter; }

    /// Makes it physical. Where the callback puts it is where `repaired` brings it back to. Fails, with no call, for
    /// a car that has no usable part, is absurdly large or lacks its body picture; remove it then.
    Status start(const Callback& callback = {});

private:
    void spinWheel(size_t wheel, Body& body, double speed) override;

    void takeParts(CarGroup& carGroup);
    void centerBody();
    Bounds chassisBox() const;
    Group& makePicture(const std::shared_ptr<Texture>& texture);

    Options options_;
    CarFilters filters_;
    bool mirrored_;
    Handle<Group> parts_;  ///< all but the wheels, until the picture takes their place
    std::vector<Handle<PartView>> wheelViews_;
    std::vector<WheelLimits> wheelLimits_;
    std::optional<Bounds> pictureBox_;  ///< of the parts that the picture shows, in the car's coordinates
};

}  // namespace tw::car
