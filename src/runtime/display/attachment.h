#pragma once

#include "runtime/base/handle.h"

namespace tw::inline runtime {

class DisplayObject;

/// Something that any display object can carry, and that goes with it: a physics body, a touch behaviour, an outline.
/// Made by `object.attach<T>(...)`, which hands the constructor the object first.
class Attachment : public Tracked {
public:
    virtual ~Attachment() = default;

    DisplayObject& object() const { return object_; }

    /// Leaves the object at once; the memory lasts until the end of the frame. Harmless when repeated.
    void detach();

protected:
    explicit Attachment(DisplayObject& object) : object_(object) {}

    /// Called once, on `detach` or when the object is removed. Teardown belongs here, not in the destructor.
    virtual void onDetach() {}
    /// The object's position or rotation was set.
    virtual void onMoved() {}
    /// The object is being stripped of its listeners.
    virtual void onRemoveListeners() {}

private:
    friend class DisplayObject;

    DisplayObject& object_;
    bool detached_ = false;
};

}  // namespace tw::inline runtime
