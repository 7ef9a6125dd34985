/*
 * Translates a document's property keys into the physics' body type and shape material, without
 * keeping any state.
 */
#include "zonecraft/bodies/body_properties.h"

#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

std::optional<BodyType> bodyTypeOf(const ZCDictionary& properties) {
    switch (properties.wholeForKey("Type")) {
        case 1: return BodyType::Kinematic;
        case 2: return BodyType::Dynamic;
        case 3: return std::nullopt;
        // Other numbers, 0 among them, give a static body; 3 alone means no body.
        default: return BodyType::Static;
    }
}

BodyShape materialOf(const ZCDictionary& properties) {
    return {.density = properties.floatForKey("Density"),
            .friction = properties.floatForKey("Friction"),
            .bounce = properties.floatForKey("Restitution"),
            .filter = {.categoryBits = static_cast<uint16_t>(properties.wholeForKey("Category")),
                       .maskBits = static_cast<uint16_t>(properties.wholeForKey("Mask")),
                       .groupIndex = static_cast<int16_t>(properties.wholeForKey("Group"))}};
}

}  // namespace tw::zonecraft
