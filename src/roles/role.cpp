/*
 * Builds a hidden, centred role around a spine skeleton and reacts to the events in its
 * animations. playAnim puts handleEvent in front of the caller's own handler, so sounds, showing
 * and fading are dealt with here and the rest is passed on.
 */
#include "roles/role.h"

#include "frame/app.h"
#include "frame/text/strings.h"

namespace tw::roles {

SpineLoader::Manager createdSpineObject(App& app, Group& parent, std::string_view rolePathName) {
    const auto manager = SpineLoader::create(app, parent, rolePathName);
    manager.creator->start();
    // The callback keeps its own copy of the manager, so the loader's things can still be cleared
    // when the role is finalized.
    manager.role->finalize.add([manager] { manager.clear(); });
    return manager;
}

Role::Role(Parent parent, GameContext& ctx, std::string_view rolePathName, double scale)
    : Group(parent),
      ctx_(ctx),
      spineInfo_(createdSpineObject(ctx.app, *this, rolePathName)),
      model_(attach<RoleModel>(ctx)) {
    // Stays hidden until an "action_show" event or a caller shows it.
    setVisible(false);
    spine().mixAll();
    scaleBy(scale);
    // Measured on the screen but applied within the role, so it centres exactly only under a parent at rest.
    spine().translate(-contentBounds().center());
}

// Ahead of the skeleton, which an action or a state may still want as it ends.
void Role::onRemove() {
    if (model_) model_->destroyRole();
}

void Role::playAnim(std::string_view animName, PlayAnimationOptions options) {
    options.onEvent = [this, others = std::move(options.onEvent)](int track, const AnimationEvent& event) {
        if (!handleEvent(event) && others) others(track, event);
    };
    AnimationPlayer::play(spine(), animName, std::move(options));
}

bool Role::handleEvent(const AnimationEvent& event) {
    constexpr std::string_view audio = "audio_";
    const std::string_view name = event.name;
    if (name.starts_with(audio)) {
        // In a context named "farm", "audio_moo|baa" plays "farm_moo" or "farm_baa" at random.
        playSound(name.substr(audio.size()));
    } else if (name == "action_show" || name == "action_hide") {
        setVisible(name == "action_show");
    } else if (name == "action_fade_in" || name == "action_fade_out") {
        const double alpha = name == "action_fade_in" ? 1 : 0;
        // The event's integer is the length of the fade in milliseconds.
        if (ctx_) ctx_->transMgr.add(*this, {.time = Milliseconds(event.intValue), .alpha = alpha});
    } else {
        return false;
    }
    return true;
}

void Role::playSound(std::string_view choices) const {
    const auto names = fastSplit(choices, '|');
    // Without a context, or in one with no name, the role stays mute.
    if (!ctx_ || ctx_->name.empty() || names.empty()) return;
    App& app = ctx_->app;
    app.sounds.play(ctx_->name + "_" + app.engine.random.pick(names));
}

}  // namespace tw::roles
