#pragma once

#include <vector>

#include "runtime/base/random.h"
#include "runtime/display/group.h"

namespace tw::inline frame {
class App;
}

namespace tw::driving {

/// A band of clouds, three screens wide, that goes round and round.
class Clouds : public Group {
public:
    /// Whether a cloud takes a new speed each time round.
    enum class Wind { Steady, Gusty };

    Clouds(Parent parent, App& app, Wind wind = Wind::Steady);

    /// One frame.
    void drift();

private:
    struct Cloud {
        DisplayObject* picture;  ///< a child
        double speed;            ///< content units a frame
    };

    Random& random_;
    Wind wind_;
    double bandLeft_;  ///< on the screen, wherever the camera has taken the group
    double bandRight_;
    std::vector<Cloud> clouds_;
};

}  // namespace tw::driving
