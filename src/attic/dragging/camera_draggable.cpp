/*
 * Pans a camera by dragging its focus the opposite way. The focus is a touch area that owns its
 * dragger and is also the object dragged; a listener on the dragger holds it within the scope.
 */
#include "attic/dragging/camera_draggable.h"

#include "attic/dragging/mtouch_dragger.h"
#include "runtime/display/touch_area.h"

namespace tw::attic {
namespace {

class ReversedDrag : public MDrag {
public:
    using MDrag::MDrag;

private:
    void translate(DisplayObject& object, Vec2 by) override { object.translate(-by); }
};

double keptBetween(double value, std::optional<double> min, std::optional<double> max) {
    // A missing bound is replaced by the value itself and so changes nothing. The upper bound
    // comes last and wins if the two cross.
    value = std::max(value, min.value_or(value));
    return std::min(value, max.value_or(value));
}

class DraggableFocus : public TouchArea {
public:
    DraggableFocus(Parent parent, App& app, Size size, const MoveScope& scope)
        : TouchArea(parent, size), dragger_(app) {
        // The scope is captured by copy, as the listener outlives the constructor's reference.
        dragger_.addListener([this, scope](const TouchEvent&) {
            setPosition({keptBetween(x(), scope.left, scope.right), keptBetween(y(), scope.up, scope.down)});
        });
        dragger_.addObject(*this);
    }

private:
    void onRemove() override { dragger_.removeSelf(); }

    ReversedDrag dragger_;
};

}  // namespace

void draggable(App& app, Camera& camera, Group& mainGroup, const MoveScope& moveScope, Vec2 initPosition) {
    auto& focus = mainGroup.parent()->add<DraggableFocus>(app, mainGroup.size(), moveScope);
    focus.setAnchor(mainGroup.anchor());
    focus.setPosition(initPosition);
    camera.setFocus(focus);
    // The camera removes its view, but the focus may lie outside that.
    camera.getView().finalize.add(focus, [&focus] { focus.removeSelf(); });
}

}  // namespace tw::attic
