#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "roles/skeleton_view.h"
#include "runtime/base/units.h"
#include "runtime/skeleton/animation_state.h"

namespace tw::roles {

inline constexpr Seconds defaultMix{0.2};

/// A skeleton on the screen that plays animations. Something has to update it: usually a `SpineCreator`.
/// Tracks count from 0, and an animation that the skeleton lacks throws.
class SpineObject : public SkeletonView {
public:
    using Entry = AnimationState::Entry;
    using SlotImages = std::vector<SlotImage*>;

    SpineObject(Parent parent, const std::shared_ptr<const SkeletonData>& data)
        : SkeletonView(parent, data), state(data) {}

    /// Its `onStart`, `onEnd`, `onComplete` and `onEvent` hold one listener each.
    AnimationState state;
    std::string currentRoleName;

    /// Sets the cross-fade of every ordered pair of these, each with itself included.
    void setAnimationMixed(std::span<const std::string> animations, Seconds time = defaultMix);
    void mixAll();

    Entry setAnimationByName(int track, std::string_view name, bool loop, Callback onComplete = {});
    /// Queues it behind the track's last animation.
    Entry addAnimationByName(int track, std::string_view name, bool loop, Seconds delay = {}, Callback onComplete = {});
    /// Null on an empty track.
    Entry getCurrentAnimation(int track) const { return state.current(track); }
    std::optional<std::string> getCurrentAnimationName(int track) const;
    void clearTrack(int track) { state.clearTrack(track); }
    void setToSetupPose() { skeleton.setToSetupPose(); }

    /// Advances the animations and shows the new pose. A callback may remove this object.
    void spineUpdate(Milliseconds elapsed);

    Bone* findBone(std::string_view name) { return skeleton.findBone(name); }
    const SlotSettings& getTagInfo() const { return setting; }

    // Slot images by their settings, back to front.
    SlotImages objectsByKey(std::string_view key) const;
    SlotImages objectsByKeyValue(std::string_view key, std::string_view value) const;
    SlotImage* objectByUniqueName(std::string_view name) const;

    // Of a skeleton that is a car.
    SlotImages getBody() const { return objectsByKeyValue("body", "1"); }
    SlotImages getWheels() const { return objectsByKeyValue("wheel", "1"); }
    SlotImages getBinding() const;

protected:
    void onRemove() override;

private:
    SlotImages imagesWhere(const std::function<bool(const std::string& name)>& wanted) const;
};

struct PlayAnimationOptions {
    bool loops = false;
    double timeScale = 1;
    int trackIndex = 0;
    /// At the end, or at the end of every loop.
    Callback onComplete;
    /// Gets the events of every track, until the next play.
    std::function<void(int track, const AnimationEvent&)> onEvent;
};

namespace AnimationPlayer {

SpineObject::Entry play(SpineObject& spine, std::string_view name, PlayAnimationOptions options = {});
/// Clears the track and goes back to the setup pose.
void reset(SpineObject& spine, int track = 0);

}  // namespace AnimationPlayer

}  // namespace tw::roles
