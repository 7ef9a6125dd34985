/*
 * Builds skeletons inside a group and steps them all from one frame listener. Creating or adding a
 * skeleton puts a handle in the list that enterFrame walks, and removing, transferring or cleaning
 * takes it out again. Nothing moves until start() connects the listener. Handles may go null in
 * the list, so each walk tests them.
 */
#include "roles/spine_creator.h"

#include <ranges>

#include "frame/app.h"
#include "roles/slot_dresser.h"

namespace tw::roles {

SpineObject& SpineCreator::createSpineCustom(const std::string& jsonFile, ImageHook createImage,
                                             std::span<const std::string> mixed) {
    SpineObject& spine = app_.service<Bones>().createBonesAnimation(*this, jsonFile, mixed);
    spine.createImage = std::move(createImage);
    try {
        // Makes the images through the hook set above, so a failure shows here, before the list
        // holds the skeleton.
        spine.updateWorldTransform();
    } catch (const Error&) {
        spine.removeSelf();
        throw;
    }
    objects_.emplace_back(spine);
    return spine;
}

SpineObject& SpineCreator::createSpine(const std::string& jsonFile, const std::string& skinDir,
                                       std::span<const std::string> mixed) {
    SpineObject& spine = createSpineCustom(jsonFile, skinDresser(app_, skinDir), mixed);
    // The role is the folder two levels up: roles/cat/export/cat.json gives cat.
    spine.currentRoleName = std::filesystem::path(jsonFile).parent_path().parent_path().filename();
    return spine;
}

void SpineCreator::start() {
    if (isStarted()) return;
    firstTimeStep_ = true;
    frames_ = app_.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void SpineCreator::enterFrame() {
    // The exchange comes first, so the step after a start is used up even while paused.
    if (std::exchange(firstTimeStep_, false) || pause_) return;
    std::erase(objects_, nullptr);
    // A copy, as an animation's callback may add or take away skeletons.
    for (const auto& spine : std::vector(objects_)) {
        if (spine) spine->spineUpdate(stepTime * ratio_);
    }
}

void SpineCreator::addSpine(SpineObject& spine) {
    objects_.emplace_back(spine);
    insert(spine);
}

bool SpineCreator::removeDancer(const SpineObject& spine) {
    return std::erase(objects_, &spine) > 0;
}

void SpineCreator::transferTo(SpineCreator& other) {
    // Emptying the list first keeps this loop sound even if `other` is this creator, whose
    // addSpine() refills it.
    const auto leaving = std::exchange(objects_, {});
    for (const auto& spine : leaving | std::views::reverse) {
        if (spine) other.addSpine(*spine);
    }
}

void SpineCreator::clean(Group* otherGroup) {
    const auto leaving = std::exchange(objects_, {});
    for (const auto& spine : leaving | std::views::reverse) {
        if (spine) otherGroup ? otherGroup->insert(*spine) : spine->removeSelf();
    }
}

}  // namespace tw::roles
