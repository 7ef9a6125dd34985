#pragma once

#include "driving/actions/effects/one_per_object.h"
#include "driving/driving_context.h"

namespace tw::inline runtime {
class Emitter;
}

namespace tw::driving {

/// The dust that the car throws up on the ground, thicker with its speed. It starts out idle.
class Dust final : public Group {
public:
    /// It rises from where the car's underside is on the screen now: the camera keeps the car there.
    Dust(Parent parent, DrivingContext& ctx);

    // Both are harmless when repeated.
    void start();
    void stop();

private:
    void enterFrame();

    DrivingContext& ctx_;
    Emitter& emitter_;
    Vec2 screenPoint_;
    Connection frames_;
};

/// A jet of water from the top of a level object. It starts out stopped.
class Fountain final : public Group, public OnePerObject<Fountain> {
public:
    /// To be added to the target's parent.
    Fountain(Parent parent, App& app, DisplayObject& target);

    /// While playing it spouts whenever its object is on the screen. Otherwise it is left as it is, spouting or not.
    void setPlaying(bool playing) { playing_ = playing; }

private:
    void enterFrame();

    Bounds screen_;
    Handle<DisplayObject> target_;
    Emitter& emitter_;
    bool playing_ = false;
};

}  // namespace tw::driving
