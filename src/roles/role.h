#pragma once

#include <string_view>

#include "roles/role_model.h"
#include "roles/spine_loader.h"

namespace tw::roles {

/// Loads a skeleton with a running creator of its own, which goes when the skeleton is removed.
SpineLoader::Manager createdSpineObject(App& app, Group& parent, std::string_view rolePathName);

/// An animated figure of a game, made by `parent.add<Role>(ctx, name, scale)`. It starts out hidden, with all its
/// animations cross-fading. A name that is refused or has no skeleton throws an `Error`, and leaves nothing behind.
class Role : public Group {
public:
    Role(Parent parent, GameContext& ctx, std::string_view rolePathName, double scale = 1);

    /// Its action queue and state machine.
    RoleModel& model() const { return *model_; }
    SpineObject& spine() const { return *spineInfo_.role; }
    /// Drives the skeleton: stop it while nobody can see the role.
    SpineCreator& creator() const { return *spineInfo_.creator; }

    /// Events named "audio_..." play a sound, and "action_show", "action_hide", "action_fade_in" and
    /// "action_fade_out" do as they say. `onEvent` gets the others.
    void playAnim(std::string_view animName, PlayAnimationOptions options = {});
    void resetAnim(int track = 0) { AnimationPlayer::reset(spine(), track); }

private:
    void onRemove() override;

    /// Answers whether it was one of the role's own.
    bool handleEvent(const AnimationEvent& event);
    void playSound(std::string_view choices) const;

    Handle<GameContext> ctx_;
    SpineLoader::Manager spineInfo_;
    Handle<RoleModel> model_;
};

}  // namespace tw::roles
