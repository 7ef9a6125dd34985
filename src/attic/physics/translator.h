#pragma once

#include <optional>

#include "runtime/physics/physics.h"

namespace tw::attic {

/// Pulls a body by a touch joint for as long as it lives. Once the body has gone, it does nothing.
/// Points are in the coordinates of the object's parent.
class Translator {
public:
    static constexpr double defaultForce = 100000;

    struct Options {
        double maxForce = defaultForce;
        std::optional<Vec2> anchor;  ///< the object's position by default
    };

    Translator(Physics& physics, DisplayObject& object, const Options& options)
        : physics_(physics),
          object_(object),
          maxForce_(options.maxForce),
          joint_(physics.addJoint(object, TouchJointOptions{.anchor = options.anchor.value_or(object.position()),
                                                            .maxForce = options.maxForce})) {}
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;
    ~Translator() { physics_.removeJoint(joint_); }

    DisplayObject* getObject() const { return object_.get(); }

    void pullTo(Vec2 target) {
        if (joint_) joint_->setTarget(target);
    }
    /// Pulls that far from where the object is now.
    void translate(Vec2 by) {
        if (object_) pullTo(object_->position() + by);
    }

    /// What it pulls with now; 0 once the body has gone.
    double force() const { return joint_ ? joint_->maxForce() : 0; }
    void pause() { setForce(0); }
    /// With the force it was made with. Always resuming with the default 100000 would make a gentle pull violent.
    void resume() { setForce(maxForce_); }

private:
    void setForce(double force) {
        if (joint_) joint_->setMaxForce(force);
    }

    Physics& physics_;
    Handle<DisplayObject> object_;
    double maxForce_;
    Handle<TouchJoint> joint_;
};

}  // namespace tw::attic
