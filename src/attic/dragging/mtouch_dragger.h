#pragma once

#include <map>

#include "attic/dragging/dragger.h"

namespace tw::attic {

/// Moves each of its objects by the movement of every finger on it. A cancelled touch is reported as ended.
class MDrag : public Dragger {
public:
    explicit MDrag(App& app) : Dragger(app) {}

protected:
    /// `by` is the finger's movement in the units of the object's parent.
    virtual void translate(DisplayObject& object, Vec2 by) { object.translate(by); }

private:
    void touch(const TouchEvent& event) final;

    std::map<TouchId, Vec2> lastPositions_;
};

}  // namespace tw::attic
