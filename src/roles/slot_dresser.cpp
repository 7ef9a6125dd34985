/*
 * Fills the images of slots with pictures, animated eyes, drawings and shadows. The two hook
 * makers return functions that wrap their arguments in a `Fitting`, which reads the slot's
 * settings through the image's parent view and adds children to the image. `formDresser` chooses
 * by the form of its paths, while `skinDresser` takes eyes or a picture from one folder. Where a
 * form has both, the shadow goes in before the picture, since later children lie in front. The
 * `Dressed` answer tells the view whether to keep the image.
 */
#include "roles/slot_dresser.h"

#include "frame/app.h"
#include "frame/display/colors.h"
#include "roles/eyes.h"
#include "runtime/display/image_rect.h"

namespace tw::roles {
namespace {

using Dressed = SkeletonView::Dressed;

constexpr std::string_view outlineTint = "4e4047";
/// Lays the child's second picture over the first like a glaze.
constexpr BlendMode glaze{.srcColor = BlendFactor::DstColor,
                          .dstColor = BlendFactor::OneMinusSrcAlpha,
                          .srcAlpha = BlendFactor::SrcAlpha,
                          .dstAlpha = BlendFactor::DstColor};

// The image must still be a direct child of its view: with a parent of another type the cast
// throws `std::bad_cast`.
SkeletonView& viewOf(const SlotImage& image) {
    return dynamic_cast<SkeletonView&>(*image.parent());
}

/// One slot's image while it is being filled.
struct Fitting {
    // Holds only references, so it must not outlive the call that fills the image.
    App& app;
    SlotImage& image;
    const SlotAttachment& attachment;

    // Looks up by the slot's unique name, not the attachment's. For the slot "name_wheel-1_hide_1"
    // the key "hide" gives "1"; a missing key gives nothing, which equals no text.
    std::optional<std::string> setting(std::string_view key) const {
        return viewOf(image).setting.valueByKey(image.name, key);
    }
    std::string pathIn(const std::string& folder) const { return folder + attachment.name + ".png"; }

    ImageRect& showPicture(const std::string& path) const {
        image.imagePath = path;
        ImageRect& picture = app.images.newImageRect(image, path);
        image.tiedImage = picture;
        return picture;
    }

    /// Answers whether the slot got animated eyes, which take the place of its picture.
    bool showEyes(bool fitted = true) const {
        const auto flag = setting("sprite");
        Sprite* eyes = flag ? Eyes::of(viewOf(image)).createEyes(app, image, *flag) : nullptr;
        // One factor for both axes keeps the proportions: eyes 120 wide on an attachment 60 wide
        // are scaled by 0.5.
        if (eyes && fitted) eyes->scaleBy(attachment.size.width / eyes->width());
        image.tiedImage = eyes;
        return eyes != nullptr;
    }

    void showShadow(const SkeletonPaths& paths) const {
        if (setting("hide") == "1") return;
        image.tiedShadow = app.images.createSingleImageFromSheet(image, attachment.name, paths.spriteShadowPath());
    }

    /// A picture that the child has not made yet is left out.
    void showDrawing(const std::string& stem) const {
        // The group is added even if neither file loads, so `tiedImage` then points to an empty
        // group. The order of the suffixes matters, because the glaze blends with what lies
        // beneath it.
        auto& drawing = image.add<Group>();
        image.tiedImage = drawing;
        for (const auto& [suffix, blend] : {std::pair{"_1.png", BlendMode::normal()}, std::pair{"_2.png", glaze}}) {
            if (const auto texture = app.engine.graphics.loadTexture({stem + suffix, Directory::Documents})) {
                drawing.add<ImageRect>(*texture, attachment.size).setBlendMode(blend);
            }
        }
    }
};

void dressDocument(const Fitting& slot, const SkeletonPaths& paths) {
    slot.showShadow(paths);
    // Set up front, so that the path of the stock picture is known even when eyes or a drawing are
    // shown instead.
    slot.image.imagePath = slot.pathIn(paths.imagePath());
    if (slot.showEyes()) return;
    // An alias is enough to ask for a drawing, without "draw_1", and replaces the slot's name in
    // the file. "name_wheel-1_draw_1" loads "wheel-1_1.png" and "wheel-1_2.png"; with
    // "alias_wheel" added it loads "wheel_1.png" and "wheel_2.png".
    if (const auto alias = slot.setting("alias"); alias || slot.setting("draw") == "1") {
        slot.showDrawing(paths.documentPath + "/" + alias.value_or(slot.image.name));
    } else {
        slot.showPicture(slot.pathIn(paths.imagePath()));
    }
}

void dressOutline(const Fitting& slot, const SkeletonPaths& paths) {
    // The image stays empty here, but still counts as shown.
    if (!slot.setting("movable") && !slot.setting("outline")) return;
    const std::string manual = paths.outlinePath2() + slot.attachment.name + "_manual.png";
    // Both the setting and a known image are needed; otherwise the ordinary outline is used.
    const bool byHand = slot.setting("manual") == "1" && slot.app.images.getImageInfo(manual);
    slot.showPicture(byHand ? manual : slot.pathIn(paths.outlinePath2())).setFillColor(hexColor(outlineTint));
}

void dressThumbnail(const Fitting& slot, const SkeletonPaths& paths) {
    slot.showShadow(paths);
    slot.image.imagePath = paths.thumbPath();
    slot.image.tiedImage =
        slot.app.images.createSingleImageFromSheet(slot.image, slot.attachment.name, paths.thumbPath());
}

Dressed dress(const Fitting& slot, const SkeletonPaths& paths) {
    const auto hide = slot.setting("hide");
    switch (paths.form) {
        case SkeletonForm::Document: dressDocument(slot, paths); break;
        case SkeletonForm::Outline: dressOutline(slot, paths); break;
        case SkeletonForm::Thumbnail: dressThumbnail(slot, paths); break;
        // Leaves out more slots than `Resource`, which drops only "hide_4", and shows eyes at
        // their own size.
        case SkeletonForm::Select:
            if (hide == "2" || hide == "3" || hide == "4") return Dressed::Placeholder;
            if (!slot.showEyes(false)) slot.showPicture(slot.pathIn(paths.imagePath()));
            break;
        case SkeletonForm::Resource:
            if (hide == "4") return Dressed::Placeholder;
            if (!slot.showEyes()) slot.showPicture(slot.pathIn(paths.imagePath()));
            break;
        case SkeletonForm::Custom:
            // With "custom_1" the view keeps the image, but nothing is put into it.
            if (slot.setting("custom") != "1") slot.showPicture(slot.pathIn(paths.imagePath()));
            break;
    }
    return Dressed::Shown;
}

bool castsShadow(const SlotAttachment& attachment, const SlotImage& image) {
    return attachment.name != "nail" && !viewOf(image).setting.equalTo(attachment.name, "hide", "1");
}

}  // namespace

// The hook owns its copy of the paths but only refers to the app, which must outlive it.
SpineCreator::ImageHook formDresser(App& app, SkeletonPaths paths) {
    return [&app, paths = std::move(paths)](SlotImage& image, const SlotAttachment& attachment) {
        return dress({app, image, attachment}, paths);
    };
}

// The folder is joined to the picture's name as it stands, so `skinDir` must end with a slash.
SpineCreator::ImageHook skinDresser(App& app, std::string skinDir) {
    return [&app, skinDir = std::move(skinDir)](SlotImage& image, const SlotAttachment& attachment) {
        const Fitting slot{app, image, attachment};
        if (!slot.showEyes()) slot.showPicture(slot.pathIn(skinDir));
        return Dressed::Shown;
    };
}

// The picture is larger than the attachment by `spread` in total: 100 by 80 becomes 150 by 130.
void createShadow(const std::string& roleName, const SlotAttachment& attachment, SlotImage& image) {
    constexpr double spread = 50;
    if (!castsShadow(attachment, image)) return;
    image.tiedShadow =
        image.add<ImageRect>(FilePath(fmt::format("{}{}/shadows/{}.png", maskBase, roleName, attachment.name)),
                             Size{attachment.size.width + spread, attachment.size.height + spread});
}

void createShadowBySpriteSheet(App& app, const std::string& roleName, const SlotAttachment& attachment,
                               SlotImage& image) {
    constexpr Vec2 cast{5, 5};
    if (!castsShadow(attachment, image)) return;
    image.tiedShadow = app.images.createSingleImageFromSheet(image, attachment.name, "shadow_" + roleName);
    // Display coordinates have y down, so this moves the shadow right and down.
    image.tiedShadow->translate(cast);
}

}  // namespace tw::roles
