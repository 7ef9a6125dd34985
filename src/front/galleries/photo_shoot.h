#pragma once

#include "frame/scenes/my_scene.h"

namespace tw::front {

/// Shows a car large on white, puts that picture into the device's photo library, and goes again. It takes every
/// touch while it is there.
class PhotoShoot : public Group {
public:
    /// Fails, and shows nothing, for a car whose document cannot be read.
    static Status start(MyScene& scene, const FilePath& document);

    PhotoShoot(Parent parent, MyScene& scene, Group& car);

private:
    void capture();
    void leave();

    MyScene& scene_;
    Handle<Group> stand_;  ///< holds the car by its middle
};

}  // namespace tw::front
