/*
 * Sets the drawing order by moving parts within their group. One function brings a single part
 * forward as its type allows, and the other sorts the bricks by height while wheels and stickers
 * keep their places in the order.
 */
#include "editor/rules/stacking.h"

#include <algorithm>
#include <iterator>

#include "frame/math/boxes.h"

namespace tw::editor {
namespace {

using car::BlockType;
using car::PartView;

constexpr double touchInset = 2;

void raiseWheelsOver(const PartView& sticker, const car::CarGroup& car) {
    const Bounds box = sticker.contentBounds();
    for (PartView* part : car.parts()) {
        if (part->blockType != BlockType::Wheel) continue;
        if (checkBoxIntersection2(part->contentBounds(), box, touchInset, touchInset)) part->toFront();
    }
}

void lowerBehindLooseParts(PartView& brick) {
    Group& group = *brick.parent();
    const auto parts = car::partsOf(group);
    const auto firstLoose = std::ranges::find_if_not(parts, &PartView::isBrick);
    // The brick was brought to the front just before, so it comes after this index, and taking it
    // out does not shift the index.
    if (firstLoose != parts.end()) group.insert(*group.indexOf(**firstLoose), brick);
}

}  // namespace

void bringForward(PartView& part, const car::CarGroup& car) {
    part.toFront();
    if (part.isBrick()) lowerBehindLooseParts(part);
    if (part.blockType == BlockType::Paster) raiseWheelsOver(part, car);
}

void sortBricks(car::CarGroup& car) {
    const auto parts = car.parts();
    std::vector<PartView*> bricks;
    std::ranges::copy_if(parts, std::back_inserter(bricks), &PartView::isBrick);
    // The larger y is lower on the screen and goes to the back.
    std::ranges::stable_sort(bricks, std::greater(), &PartView::y);

    auto nextBrick = bricks.begin();
    // Each part goes to the front once, in the old order, which rebuilds the whole order. A brick
    // at y 100, a wheel and a brick at y 300 become the brick at 300, the wheel and the brick at
    // 100.
    for (PartView* part : parts) (part->isBrick() ? *nextBrick++ : part)->toFront();
}

}  // namespace tw::editor
