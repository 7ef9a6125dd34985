#include "car/equipment/puppets.h"

#include "car/views/part_view.h"
#include "frame/app.h"
#include "frame/game_context.h"
#include "roles/role.h"

namespace tw::car {

namespace {

std::string rolePath(EquipAnimation animation, const PartView& part) {
    switch (animation) {
        case EquipAnimation::Animal: return fieldOf(part.name, 4);
        case EquipAnimation::Character: return "attachments/" + fieldOf(part.name, 4);
        case EquipAnimation::LightGreen: return "light/green";
        case EquipAnimation::LightRed: return "light/red";
        default: return std::string(nameOf(animation));
    }
}

}  // namespace

Puppet::Puppet(Parent parent, GameContext& ctx, EquipAnimation animation, const PartView& part)
    : Equipment(parent, animation, part),
      role_(add<roles::Role>(ctx, rolePath(animation, part), ctx.app.screen.IPAD_PRO)) {
    // A role centres itself on the screen, which is right only under a parent that is neither moved nor scaled.
    role_->spine().translate(-role_->localBounds().center());
    role_->setVisible(true);
}

void Puppet::onStart() {
    role_->playAnim("animation", {.loops = true});
}

void Puppet::onStop() {
    role_->resetAnim();
}

ExhaustPipe::ExhaustPipe(Parent parent, GameContext& ctx, EquipAnimation animation, const PartView& part,
                         SpeedGauge speed)
    : Puppet(parent, ctx, animation, part) {
    // The sticker shows the pipe alone, so that is what has to lie on the sticker's place.
    const char* slot = animation == EquipAnimation::Guanzi ? "equips-guanzi-guanzi2" : "equips-guanzi2-guanzi3";
    const DisplayObject* pipe = role().spine().objectByUniqueName(slot);
    require(pipe, "the skeleton \"{}\" has no slot named \"{}\"", name(), slot);
    role().spine().setPosition(-pipe->position());

    if (!speed) return;
    ctx.app.engine.enterFrame.add(*this, [this, speed] { speed() < workingSpeed ? stopPlay() : startPlay(); });
}

void ExhaustPipe::onStart() {
    role().playAnim("dianhuo", {.onComplete = [this] {
                        if (isPlaying()) role().playAnim("fire", {.loops = true});
                    }});
}

void ExhaustPipe::onStop() {
    role().playAnim("animation");
}

}  // namespace tw::car
