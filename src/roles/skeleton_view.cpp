/*
 * Keeps one image for each slot that shows a picture in step with a posed skeleton. An update
 * poses the bones, then dresses the slots whose attachment changed, moves the images, stacks them
 * and redraws the guides. `worn_` remembers by slot index what was dressed last, so an unchanged
 * slot is only moved. The guides come last because stacking counts on them being the last child.
 */
#include "roles/skeleton_view.h"

#include <ranges>

#include "frame/display/groups.h"
#include "runtime/base/console.h"
#include "runtime/display/image_rect.h"
#include "runtime/display/shapes.h"

namespace tw::roles {
namespace {

constexpr Color boneColor{1, 0, 0};
constexpr Color jointColor{0, 1, 0};
constexpr double jointRadius = 3;

// Reaches only the shapes that are in the image already, so it has to run after the image is
// filled.
void setBlend(SlotImage& image, SlotBlend blend) {
    if (blend == SlotBlend::Normal) return;
    const BlendMode mode = blend == SlotBlend::Additive   ? BlendMode::add()
                           : blend == SlotBlend::Multiply ? BlendMode::multiply()
                                                          : BlendMode::screen();
    allChildren(image, [mode](DisplayObject& object) {
        if (auto* shape = dynamic_cast<Shape*>(&object)) shape->setBlendMode(mode);
    });
}

void drawBone(Group& guides, const Bone& bone) {
    const SlotPlacement placement = placementOf(bone.world, {});
    auto& line = guides.add<Line>(Vec2{}, Vec2{bone.data->length, 0});
    line.setStrokeColor(boneColor);
    line.setPosition(placement.position);
    line.setRotation(placement.rotation);
    line.setScale(flipsOf(bone.world));

    auto& joint = guides.add<Circle>(jointRadius);
    joint.setFillColor(jointColor);
    joint.setPosition(placement.position);
}

void drawBox(Group& guides, const Bounds& box) {
    auto& outline = guides.add<Rect>(box.size());
    outline.setPosition(toDisplay(box.center()));
    outline.setFillColor(Color::clear());
    outline.setStrokeColor(jointColor);
    outline.setStrokeWidth(1);
}

}  // namespace

// Applies the difference to the last placement: if x goes from 10 to 14, an image that somebody
// shifted to 13 moves to 17. Scale works by ratio, so 2 to 3 multiplies by 1.5.
void SlotImage::place(const SlotPlacement& placement, double alpha) {
    const SlotPlacement last = std::exchange(last_, placement);
    translate(placement.position - last.position);
    rotate(placement.rotation - last.rotation);
    // No ratio leads away from zero, so the scale is set outright here, and a scale that others
    // gave is lost.
    if (last.scale.x == 0 || last.scale.y == 0) {
        setScale(placement.scale);
    } else {
        scaleBy({placement.scale.x / last.scale.x, placement.scale.y / last.scale.y});
    }
    if (std::exchange(lastAlpha_, alpha) != alpha) setAlpha(alpha);
}

// `skeleton` is declared before `setting` and `worn_`, and so is ready when they read its slots.
SkeletonView::SkeletonView(Parent parent, std::shared_ptr<const SkeletonData> data)
    : Group(parent), skeleton(std::move(data)), setting(skeleton.slots()), worn_(skeleton.slots().size()) {
    createImage = [](SlotImage& image, const SlotAttachment& attachment) {
        image.tiedImage = image.add<ImageRect>(FilePath(attachment.name + ".png"));
        return Dressed::Shown;
    };
}

void SkeletonView::updateWorldTransform() {
    skeleton.updateWorldTransform();
    for (const Slot* slot : skeleton.drawOrder()) {
        // An empty slot goes on, so that `dress` can take its old image away.
        if (slot->attachment && slot->attachment->kind != SlotAttachment::Kind::Region) continue;
        Worn& worn = worn_[slot->index];
        if (worn.attachment != slot->attachment) dress(*slot, worn);
        // Also keeps an empty slot from the dereference below. This relies on the handle reading
        // as null once its image is removed.
        if (!worn.image) continue;
        worn.image->place(placementOf(slot->bone->world, *slot->attachment), skeleton.color.a * slot->color.a);
    }
    stackImages();
    drawGuides();
}

// Records the attachment before anything else, so a placeholder is not built again at each update.
// An image that `modifyImage` adapts stays, together with its last placement and blend.
void SkeletonView::dress(const Slot& slot, Worn& worn) {
    const SlotAttachment* attachment = worn.attachment = slot.attachment;
    if (worn.image && attachment && modifyImage && modifyImage(*worn.image, *attachment)) {
        worn.image->imageName = attachment->name;
        return;
    }
    if (worn.image) worn.image->removeSelf();
    if (!attachment) return;

    auto& image = add<SlotImage>(SlotSettings::uniqueNameOf(slot.data->name), attachment->name);
    worn.image = image;
    const Dressed dressed = createImage(image, *attachment);
    if (dressed == Dressed::Shown) return setBlend(image, slot.data->blend);

    image.removeSelf();
    // Forgetting the attachment makes the comparison in `updateWorldTransform` differ next time,
    // which brings the retry.
    if (dressed == Dressed::Failed) {
        printLine("Error creating image: {}", attachment->name);
        worn.attachment = nullptr;
    }
}

// From the front, so that an image already in its place stays untouched and a still figure needs no redraw.
void SkeletonView::stackImages() {
    // With five children, the guides among them, the frontmost image goes to 3 and the next to 2.
    // An image that was moved to another parent is passed over and uses up no place.
    size_t place = numChildren() - (guides_ ? 1 : 0);
    const auto order = skeleton.drawOrder();
    for (const Slot* slot : std::views::reverse(order)) {
        SlotImage* image = worn_[slot->index].image.get();
        if (image && image->parent() == this) insert(--place, *image);
    }
}

void SkeletonView::drawGuides() {
    // Removed before the flags are looked at, so turning both off clears the guides at the next
    // update.
    if (guides_) guides_->removeSelf();
    if (!debug && !debugAabb) return;
    guides_ = add<Group>();
    if (debug) {
        for (const Bone& bone : skeleton.bones()) drawBone(*guides_, bone);
    }
    if (const auto box = skeleton.bounds(); box && debugAabb) drawBox(*guides_, *box);
}

}  // namespace tw::roles
