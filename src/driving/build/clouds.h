#pragma once

#include <vector>

#include "runtime/display/group.h"

namespace tw::inline frame {
class App;
}

namespace tw::driving {

/// A band of clouds, three screens wide, that goes round and round.
class Clouds : public Group {
public:
    Clouds(Parent parent, App& app);

    /// One frame.
    void drift();

private:
    struct Cloud {
        DisplayObject* picture;  ///< a child
        double speed;            ///< content units a frame
    };

    double bandLeft_;  ///< on the screen, wherever the camera has taken the group
    double bandRight_;
    std::vector<Cloud> clouds_;
};

}  // namespace tw::driving
