/*
 * Builds what a part shows: a plain rectangle, a textured one, or a mesh for a brick with studs.
 * The constructor without a brick shape leaves the picture centred, while the one with a shape
 * moves the anchor to the bottom-left corner.
 */
#include "car/views/part_view.h"

#include "car/parts/equipment_table.h"
#include "runtime/display/image_rect.h"
#include "runtime/display/mesh.h"

namespace tw::car {

namespace {

constexpr Vec2 bottomLeft{0, 1};

Shape& addPicture(Group& parent, const PartPicture& picture) {
    if (!picture.texture) return parent.add<Rect>(picture.size);
    return parent.add<ImageRect>(picture.texture, picture.size);
}

/// Two bands: the studs, and the body below them.
Shape& addStuddedBrick(Group& parent, const PartPicture& picture, const BrickShape& brick, double seam) {
    const double right = brick.size.width;
    const double top = -brick.topStrip;
    // The body's band is stretched up under the studs, never past their top. With a strip of 10, a
    // height of 50, a body of 40 and a seam of 2, the studs fill y -10 to -2 with the texture's
    // top fifth, and the body fills -2 to 40 with the rest.
    const double joint = -std::min(seam, brick.topStrip);
    const double jointV = brick.topStrip / brick.size.height;
    auto& mesh = parent.add<Mesh>({
        .vertices =
            {{0, top}, {0, joint}, {0, brick.bodyHeight}, {right, brick.bodyHeight}, {right, joint}, {right, top}},
        .uvs = {{0, 0}, {0, jointV}, {0, 1}, {1, 1}, {1, jointV}, {1, 0}},
        .indices = {0, 1, 5, 1, 4, 5, 1, 2, 4, 2, 3, 4},
    });
    mesh.setFill(picture.texture);
    return mesh;
}

}  // namespace

// The parameter has been moved from by the time the type is looked up, hence this->name; it relies
// on name being declared before blockType.
PartView::PartView(Parent parent, std::string name, const PartPicture& picture)
    : Group(parent), name(std::move(name)), blockType(getBlockType(this->name)), image_(&addPicture(*this, picture)) {}

PartView::PartView(Parent parent, std::string name, const PartPicture& picture, const BrickShape& brick, double seam)
    : Group(parent),
      name(std::move(name)),
      blockType(getBlockType(this->name)),
      image_(brick.hasTopStrip() ? &addStuddedBrick(*this, picture, brick, seam)
                                 : &addPicture(*this, {picture.texture, brick.size})) {
    image_->setAnchor(bottomLeft);
    setAnchor(bottomLeft);  // moves nothing in a group, but tells others where its position lies
}

std::vector<PartView*> findOutEquips(const Group& carBody) {
    auto parts = partsOf(carBody);
    std::erase_if(parts, [](const PartView* part) { return !checkEquip(part->name); });
    return parts;
}

}  // namespace tw::car
