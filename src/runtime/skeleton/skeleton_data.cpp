/*
 * Finds skins, animations and attachments by name, answering null when there is none; the pointers
 * go into the searched containers and last only as long as those do.
 */
#include "runtime/skeleton/skeleton_data.h"

#include <algorithm>

namespace tw::inline runtime {

// The slot is half of the key, so two slots may hold different attachments under one name.
const SlotAttachment* Skin::find(size_t slot, const std::string& attachmentName) const {
    const auto found = attachments.find({slot, attachmentName});
    return found == attachments.end() ? nullptr : &found->second;
}

bool SkeletonAnimation::drives(Channel channel) const {
    return std::ranges::find(timelines, channel, &Timeline::channel) != timelines.end();
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::name);
    return found == skins.end() ? nullptr : &*found;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace tw::inline runtime
