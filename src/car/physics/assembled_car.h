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

/// A vehicle made of a child's parts: the saved body picture stands in for all of them but the wheels and the
/// equipment. A subclass says what the bodies are shaped like, and how the wheels are turned.
class AssembledCar : public Vehicle {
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

    // Both only count before the start.
    void setFilter(const CollisionFilter& filter) { filters_ = {filter, filter}; }
    void setWheelCollideFilter(const CollisionFilter& filter) { filters_.wheel = filter; }

    /// Makes it physical. Where the callback puts it is where `repaired` brings it back to. Fails, with no call, for
    /// a car that has no usable part, is absurdly large or lacks its body picture; remove it then.
    Status start(const Callback& callback = {});

protected:
    /// Takes the parts out of `carGroup`, as they lie on the screen, and leaves it empty. A part of an impossible size
    /// or in an impossible place is dropped.
    AssembledCar(Parent parent, GameContext& ctx, CarGroup& carGroup, Options options, const Handling& handling);

    /// The members for `launch`. `body` holds the picture, and stands where `parts_` does.
    virtual std::vector<Member> makeMembers(Group& body) = 0;

    static Bounds boxInParent(const DisplayObject& object);
    static DisplayObject& addInvisibleRect(Group& parent, const Bounds& box);

    const Options options_;
    CarFilters filters_;
    /// All but the wheels, until the picture takes their place. Its origin is their middle, and a car without bricks
    /// has an invisible one.
    Handle<Group> parts_;
    std::vector<Handle<PartView>> wheelViews_;

private:
    static bool isPossible(const PartView& part);

    void takeParts(CarGroup& carGroup);
    void centerBody();
    Group& makePicture(const std::shared_ptr<Texture>& texture);

    bool mirrored_;
    std::optional<Bounds> pictureBox_;  ///< of the parts that the picture shows, in the car's coordinates
};

}  // namespace tw::car
