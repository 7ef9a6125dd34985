#pragma once

#include "driving/actions/effects/one_per_object.h"
#include "roles/role.h"

namespace tw::driving {

/// A skeleton that is shown in the place of a level object, which it hides. It rests while nobody can see it.
class Puppet final : public roles::Role, public OnePerObject<Puppet> {
public:
    struct Cue {
        std::string play;   ///< empty stops the track
        std::string after;  ///< when given, `play` runs once and this follows
        int track = 0;
        bool loops = true;
    };

    /// To be added to the stage, where it is measured; from there it goes just behind the target, upright whatever
    /// the target's rotation. One that follows keeps to the target's position, scale and alpha.
    Puppet(Parent parent, GameContext& ctx, DisplayObject& target, std::string_view skeleton, bool follow);

    /// An animation that is playing already is not begun again.
    void perform(const Cue& cue);

private:
    void takePlaceOf(DisplayObject& target);
    void enterFrame();

    Bounds screen_;
    Handle<DisplayObject> followed_;
};

}  // namespace tw::driving
