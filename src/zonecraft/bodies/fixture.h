#pragma once

#include <string>
#include <vector>

#include "runtime/physics/body_shape.h"

namespace tw::inline runtime {
class DisplayObject;
}

namespace tw::zonecraft {

class ZCDictionary;

/// How a document's shapes are laid on the object that carries them.
struct FixturePlacement {
    Vec2 scale{1, 1};  ///< signed
    Vec2 offset;       ///< of polygons only. Not scaled, which the levels are built around

    /// For an object's present scale and anchor. `tiedBlock` is the road block that a touch wrapper holds.
    static FixturePlacement on(const DisplayObject& carrier, const DisplayObject* tiedBlock = nullptr);
};

/// One named piece of a sprite's body: polygons, a box or a circle.
struct ZCFixture {
    std::string zcFixtureName;
    int zcFixtureID = 0;
    /// The numbers of its shapes in the body, from 1, both ends included.
    int minFixtureIdForThisObject = 1;
    int maxFixtureIdForThisObject = 1;
    std::vector<BodyShape> fixtureShape;

    /// Also appends its shapes to those of the whole body.
    static ZCFixture fixtureWithDictionary(const ZCDictionary& dictionary, const FixturePlacement& placement,
                                           std::vector<BodyShape>& completeBodyFixtures);

    bool holds(int element) const {
        return element >= minFixtureIdForThisObject && element <= maxFixtureIdForThisObject;
    }
};

}  // namespace tw::zonecraft
