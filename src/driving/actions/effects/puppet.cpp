/*
 * Puts an animated skeleton where a level object was and plays cues on it. The constructor takes
 * over the target's place and links the puppet to it, so that later actions find it through `of`.
 * From then on a frame listener copies the target's state, if it follows, and runs the animation
 * only while it can be seen.
 */
#include "driving/actions/effects/puppet.h"

#include "frame/app.h"

namespace tw::driving {

Puppet::Puppet(Parent parent, GameContext& ctx, DisplayObject& target, std::string_view skeleton, bool follow)
    : Role(parent, ctx, skeleton), screen_(ctx.app.screen.bounds()), followed_(follow ? &target : nullptr) {
    takePlaceOf(target);
    link(target, *this);
    ctx.app.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void Puppet::perform(const Cue& cue) {
    if (cue.play.empty()) return spine().clearTrack(cue.track);
    if (spine().getCurrentAnimationName(cue.track) == cue.play) return;
    if (cue.after.empty()) return playAnim(cue.play, {.loops = cue.loops, .trackIndex = cue.track});

    // Copies the cue, since the caller's may be gone by the time the first animation completes.
    const auto goOn = [this, cue] { playAnim(cue.after, {.loops = cue.loops, .trackIndex = cue.track}); };
    playAnim(cue.play, {.trackIndex = cue.track, .onComplete = whileAlive(goOn)});
}

void Puppet::takePlaceOf(DisplayObject& target) {
    // A role is centred on its origin, as the target's picture is. It mirrors as the target does, but stands
    // upright: skeletons are drawn the right way up.
    setPosition(target.position());
    // Takes the size from `xScale` and only the sign from `yScale`: (-0.5, 0.8) becomes (-0.5,
    // 0.5), so the skeleton is not stretched.
    setScale({target.xScale(), std::copysign(target.xScale(), target.yScale())});

    Group& layer = *target.parent();
    // Inserting at the target's index also moves the puppet out of the parent it was built in.
    layer.insert(layer.indexOf(target).value(), *this);
    setVisible(true);
    target.setVisible(false);
}

void Puppet::enterFrame() {
    if (followed_) {
        // Works although the target is hidden. If the target goes, the puppet stays where it last
        // was.
        setPosition(followed_->position());
        setScale(followed_->scale());
        setAlpha(followed_->alpha());
    }
    const bool isSeen = isShown() && contentBounds().overlaps(screen_);
    if (isSeen == creator().isStarted()) return;
    isSeen ? creator().start() : creator().stop();
}

}  // namespace tw::driving
