/*
 * Keeps the eye sprites of a skeleton and switches them together; any sequence but "normal" is
 * played at once.
 */
#include "roles/eyes.h"

#include "frame/app.h"

namespace tw::roles {

Eyes& Eyes::of(SkeletonView& view) {
    Eyes* eyes = view.attachment<Eyes>();
    return eyes ? *eyes : view.attach<Eyes>();
}

Sprite* Eyes::createEyes(App& app, SlotImage& image, std::string_view typeFlag) {
    if (typeFlag != "1" && typeFlag != "2" && typeFlag != "3") return nullptr;
    // A null image is stored too; setEyesAnimation skips such entries.
    return sprites_.emplace_back(app.images.createImage(image, fmt::format("eyes_{}", typeFlag))).get();
}

void Eyes::setEyesAnimation(std::string_view sequenceName, bool goahead) {
    for (const auto& sprite : sprites_) {
        if (!sprite) continue;
        sprite->setSequence(sequenceName);
        if (sequenceName != "normal") {
            sprite->play();
        } else if (counter_ && !goahead) {
            counter_->reset();
        }
    }
    eyesAnimationType_ = sequenceName;
}

void Eyes::enliven(Random& random) {
    // The counter must exist first, so that the change to "normal" can reset it.
    counter_.emplace(random, random.integer(110, 200), 300);
    setEyesAnimation("normal");
}

}  // namespace tw::roles
