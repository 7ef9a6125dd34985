#pragma once

#include "frame/app.h"
#include "graphics/touch/grip.h"

namespace tw::graphics {

/// A ready-made way for an object to answer touches. An object has one at most: a new one replaces the old.
class TouchHandler : public Attachment {
protected:
    TouchHandler(DisplayObject& object, App& app) : Attachment(object), app_(app), grip_(app.engine.input, object) {
        if (auto* previous = object.attachment<TouchHandler>()) previous->detach();
        app.touchRecord.addTableListener(object, *this, [this](const TouchEvent& event) { return onTouch(event); });
    }

    virtual bool onTouch(const TouchEvent& event) = 0;
    void onDetach() override { grip_.release(); }

    App& app_;
    Grip grip_;
};

}  // namespace tw::graphics
