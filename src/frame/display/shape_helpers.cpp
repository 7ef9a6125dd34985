#include "frame/display/shape_helpers.h"

#include "runtime/physics/body.h"
#include "runtime/render/graphics.h"

namespace tw::inline frame {

Result<std::vector<Vec2>> getImgPolygonShape(Graphics& graphics, const FilePath& file) {
    constexpr double coarseness = 2;  // pixels
    return graphics.outlineOf(file, coarseness);
}

Result<std::vector<Vec2>> getImgEdgeShape(Graphics& graphics, const FilePath& file, Size size) {
    auto outline = getImgPolygonShape(graphics, file);
    if (outline) {
        for (Vec2& point : *outline) point -= Vec2{size.width, size.height} / 2;
    }
    return outline;
}

Vec2 getMassCenter(std::span<DisplayObject* const> members) {
    require(!members.empty(), "GetMassCenter Error! No members ");
    Vec2 moment;
    double mass = 0;
    for (const DisplayObject* member : members) {
        if (const Body* body = bodyOf(*member)) {
            moment += body->massWorldCenter() * body->mass();
            mass += body->mass();
        }
    }
    // Bodies that do not move have no mass.
    return mass > 0 ? moment / mass : members.front()->position();
}

}  // namespace tw::inline frame
