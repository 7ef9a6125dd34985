#pragma once

#include <map>

#include "attic/dragging/dragger.h"
#include "attic/physics/translator.h"

namespace tw::attic {

/// Pulls each of its bodies towards every finger on it, by one touch joint a finger. The joint holds the body's
/// position, not the point that was touched.
class PhysicMDrag : public Dragger {
public:
    explicit PhysicMDrag(App& app, double force = Translator::defaultForce) : Dragger(app), force_(force) {}

    /// Ends every drag with a cancellation.
    void cancel();
    /// Cancels the drags of the other bodies too.
    void removeObject(const DisplayObject& object) override;
    /// From then on no touch starts or moves a drag, and no listener hears of one. A drag that was live still ends
    /// when its finger lifts, or by `cancel` and `removeObject`, and its joint goes.
    void removeListener(const Connection& listener) override;
    /// Ends every drag without telling the listeners.
    void removeSelf() override;

private:
    Toucher::Options toucherOptions(DisplayObject& object) const override;
    void touch(const TouchEvent& event) override;

    double force_;
    std::map<TouchId, Translator> drags_;
    bool removed_ = false;
};

}  // namespace tw::attic
