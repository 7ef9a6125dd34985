#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "roles/slot_placement.h"
#include "roles/slot_settings.h"
#include "runtime/display/group.h"
#include "runtime/skeleton/skeleton.h"

namespace tw::roles {

/// What one slot shows, for as long as it carries one attachment.
class SlotImage : public Group {
public:
    SlotImage(Parent parent, std::string name, std::string imageName)
        : Group(parent), name(std::move(name)), imageName(std::move(imageName)) {}

    const std::string name;  ///< the slot's unique name
    std::string imageName;   ///< the attachment's
    std::string imagePath;
    Handle<DisplayObject> tiedImage;
    Handle<DisplayObject> tiedShadow;

    /// Applies only what changed since the last time, so offsets that others have given the image last.
    void place(const SlotPlacement& placement, double alpha);

private:
    SlotPlacement last_;
    double lastAlpha_ = 1;
};

/// Shows a skeleton: one `SlotImage` for each slot that carries a picture, stacked in the skeleton's draw order.
class SkeletonView : public Group {
public:
    enum class Dressed {
        Shown,
        Placeholder,  ///< the slot is to show nothing, and cost nothing
        Failed,       ///< to be tried again at the next update
    };

    /// No image exists before the first `updateWorldTransform`.
    SkeletonView(Parent parent, std::shared_ptr<const SkeletonData> data);

    Skeleton skeleton;
    SlotSettings setting;

    /// Fills the new, empty image of an attachment. At first it shows the resource of the attachment's name.
    std::function<Dressed(SlotImage&, const SlotAttachment&)> createImage;
    /// Optional. May adapt an image to a new attachment, and answers whether it did.
    std::function<bool(SlotImage&, const SlotAttachment&)> modifyImage;

    bool debug = false;      ///< draws the bones
    bool debugAabb = false;  ///< draws the box around the bounding boxes

    /// Poses the bones in the world, and has the images follow.
    void updateWorldTransform();

private:
    struct Worn {
        const SlotAttachment* attachment = nullptr;
        Handle<SlotImage> image;
    };

    void dress(const Slot& slot, Worn& worn);
    void stackImages();
    void drawGuides();

    std::vector<Worn> worn_;  ///< by slot
    Handle<Group> guides_;
};

}  // namespace tw::roles
