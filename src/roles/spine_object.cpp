/*
 * Plays animations on a skeleton and finds its slot images by name or setting. The set and add
 * methods put entries on the tracks of the animation state; spineUpdate() then moves that state
 * on, poses the bones with it and refreshes what is shown. The image queries share one filter,
 * imagesWhere(), and AnimationPlayer sets up a whole play in one call.
 */
#include "roles/spine_object.h"

namespace tw::roles {
namespace {

// Adapts a callback without arguments to the entry's listener, which gets two numbers. An empty
// callback leaves the entry's onComplete as it was.
SpineObject::Entry completingWith(SpineObject::Entry entry, Callback onComplete) {
    if (onComplete) entry->onComplete = [onComplete = std::move(onComplete)](int, int) { onComplete(); };
    return entry;
}

}  // namespace

void SpineObject::setAnimationMixed(std::span<const std::string> animations, Seconds time) {
    for (const std::string& from : animations) {
        // The calls grow with the square of the names: 3 make 9, and 20 make 400.
        for (const std::string& to : animations) state.setMix(from, to, time);
    }
}

void SpineObject::mixAll() {
    std::vector<std::string> names;
    for (const SkeletonAnimation& animation : skeleton.data().animations) names.push_back(animation.name);
    setAnimationMixed(names);
}

SpineObject::Entry SpineObject::setAnimationByName(int track, std::string_view name, bool loop, Callback onComplete) {
    return completingWith(state.setAnimation(track, name, loop), std::move(onComplete));
}

SpineObject::Entry SpineObject::addAnimationByName(int track, std::string_view name, bool loop, Seconds delay,
                                                   Callback onComplete) {
    return completingWith(state.addAnimation(track, name, loop, delay), std::move(onComplete));
}

std::optional<std::string> SpineObject::getCurrentAnimationName(int track) const {
    const Entry entry = state.current(track);
    return entry ? std::optional(entry->animation().name) : std::nullopt;
}

void SpineObject::spineUpdate(Milliseconds elapsed) {
    // The check is repeated before each stage, as a callback in the one before may have removed
    // this object. A single check at the top would go on to pose a removed skeleton.
    if (!isRemoved()) state.update(elapsed);
    if (!isRemoved()) state.apply(skeleton);
    if (!isRemoved()) updateWorldTransform();
}

void SpineObject::onRemove() {
    // Whatever the rest of this step still owes is dropped with its track.
    state.onEnd = nullptr;
    // The listener is gone by now, so clearing cannot call it for a skeleton that is on its way
    // out.
    state.clearTracks();
}

SpineObject::SlotImages SpineObject::imagesWhere(const std::function<bool(const std::string&)>& wanted) const {
    SlotImages images = childrenOf<SlotImage>();
    std::erase_if(images, [&](const SlotImage* image) { return !wanted(image->name); });
    return images;
}

SpineObject::SlotImages SpineObject::objectsByKey(std::string_view key) const {
    return imagesWhere([&](const std::string& name) { return setting.equalWithCondition(name, key); });
}

SpineObject::SlotImages SpineObject::objectsByKeyValue(std::string_view key, std::string_view value) const {
    return imagesWhere([&](const std::string& name) { return setting.equalTo(name, key, value); });
}

SlotImage* SpineObject::objectByUniqueName(std::string_view name) const {
    const SlotImages named = imagesWhere([&](const std::string& each) { return each == name; });
    // Where several images share the name, the one furthest back wins.
    return named.empty() ? nullptr : named.front();
}

// Whatever getBody() and getWheels() leave over, so the three together cover each slot image.
SpineObject::SlotImages SpineObject::getBinding() const {
    return imagesWhere([&](const std::string& name) {
        return !setting.equalTo(name, "body", "1") && !setting.equalTo(name, "wheel", "1");
    });
}

SpineObject::Entry AnimationPlayer::play(SpineObject& spine, std::string_view name, PlayAnimationOptions options) {
    // Set before the animation starts, so none of its events can reach the previous listener.
    // Options without an onEvent clear that listener.
    spine.state.onEvent = std::move(options.onEvent);
    auto entry = spine.setAnimationByName(options.trackIndex, name, options.loops, std::move(options.onComplete));
    entry->timeScale = options.timeScale;
    return entry;
}

void AnimationPlayer::reset(SpineObject& spine, int track) {
    spine.clearTrack(track);
    spine.setToSetupPose();
}

}  // namespace tw::roles
