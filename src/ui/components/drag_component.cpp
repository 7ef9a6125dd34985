#include "ui/components/drag_component.h"

namespace tw::ui {

void DragComponent::enable() {
    listener_ = touchRegion_->touch.add([this](const TouchEvent& event) { return touch(event); });
}

void DragComponent::disable() {
    listener_.disconnect();
    releaseFocus();
}

Vec2 DragComponent::travel(const TouchEvent& from, const TouchEvent& to) const {
    const Group& parent = *target().parent();
    return parent.contentToLocal(to.position) - parent.contentToLocal(from.position);
}

bool DragComponent::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        app().engine.input.setFocus(*touchRegion_, event.id);
        isFocused_ = true;
        previous_ = event;
        return began(event);
    }
    if (!isFocused_) return false;
    if (event.isOver()) {
        releaseFocus();
        ended(event);
    } else {
        moved(event, std::exchange(previous_, event));
    }
    return true;
}

void DragComponent::releaseFocus() {
    if (std::exchange(isFocused_, false) && touchRegion_) app().engine.input.clearFocus(*touchRegion_);
}

bool Draggable::began(const TouchEvent& event) {
    if (options_.onBegan) options_.onBegan(event);
    return false;
}

void Draggable::moved(const TouchEvent& event, const TouchEvent& previous) {
    target().translate(travel(previous, event));
    if (options_.onMoved) options_.onMoved(event);
}

void Draggable::ended(const TouchEvent& event) {
    if (event.phase == TouchPhase::Ended && options_.onEnded) options_.onEnded(event);
}

}  // namespace tw::ui
