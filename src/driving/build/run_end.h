#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driving/driving_context.h"

namespace tw::driving {

/// What ended a run, noted at the moment it ended: for a person who wonders why a run was lost, and for the tests.
struct RunEnd {
    /// A body that one of the car's parts touched then.
    struct Contact {
        std::string spriteName;  ///< of the level object; empty for a body that is none
        std::string uniqueName;
        bool isSensor = false;  ///< the touched shape's
        std::string carPart;    ///< as `car::Vehicle::partName` gives it
    };

    RunCause::Kind cause;
    int starCount = 0;  ///< at the end mark
    // The level object that ended it, if one did, and the car's part that touched it, if one did.
    std::string spriteName;
    std::string uniqueName;
    std::string carPart;
    std::vector<Contact> contacts;  ///< each pair of a car's part and a body once

    /// One line, with a unique name only where it differs from the sprite name: "dead: prop-spiked-face-24-150 touched
    /// by wheel 1; body on kuai-2 (k1), wheel 1 on prop-spiked-face-24-150 sensor, ..."
    std::string describe() const;
};

/// Reads the car's contacts as they are now.
RunEnd recordRunEnd(const RunCause& cause, int starCount, const car::Vehicle& car);

}  // namespace tw::driving
