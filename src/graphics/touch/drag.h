#pragma once

#include <functional>

#include "graphics/touch/touch_handler.h"

namespace tw::graphics {

/// The object follows a finger that comes down on it.
class DragHandler : public TouchHandler {
public:
    using Hook = std::function<void(const TouchEvent&)>;

    DragHandler(DisplayObject& object, App& app) : TouchHandler(object, app) {}

    Hook onPress;
    Hook onMoved;
    Hook onRelease;  ///< also when the touch is cancelled
    bool lock = false;

    void removeDragEvent() { detach(); }

protected:
    bool onTouch(const TouchEvent& event) override;

    /// The finger has moved by this much, in content units.
    virtual void follow(Vec2 movement) { object().translate(movement); }

private:
    Vec2 fingerAt_;
};

inline DragHandler& addDragEvent(App& app, DisplayObject& object) {
    return object.attach<DragHandler>(app);
}

}  // namespace tw::graphics
