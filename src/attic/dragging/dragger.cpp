/*
 * Keeps a set of draggable objects, each with a Toucher that the dragger owns. A touch goes from
 * the Toucher through its listener to the dragger's touch. The offset is shared by all members.
 */
#include "attic/dragging/dragger.h"

namespace tw::attic {

void Dragger::addObject(DisplayObject& object) {
    Toucher::Options options = toucherOptions(object);
    // The handle is empty once the dragger is gone, so a late touch is still taken but does
    // nothing.
    options.listener = [self = Handle(this)](const TouchEvent& event) {
        if (self) self->touch(event);
        return true;
    };
    auto toucher = std::make_unique<Toucher>(app_, object, std::move(options));
    // A member that joins late starts with the offset the others already have.
    toucher->updateOffset(offset_);
    members_.push_back({static_cast<int>(members_.size()) + 1, std::move(toucher)});
}

void Dragger::removeObject(const DisplayObject& object) {
    std::erase_if(members_, [&](const Member& member) { return member.toucher->getObject() == &object; });
}

std::vector<DisplayObject*> Dragger::getObjects() const {
    std::vector<DisplayObject*> objects;
    for (const Member& member : members_) {
        // A toucher may have lost its object; such members are left out.
        if (DisplayObject* object = member.toucher->getObject()) objects.push_back(object);
    }
    return objects;
}

std::optional<int> Dragger::mdragId(const DisplayObject& object) const {
    for (const Member& member : members_) {
        if (member.toucher->getObject() == &object) return member.id;
    }
    return std::nullopt;
}

void Dragger::updateOffset(Vec2 offset) {
    offset_ = offset;
    debug("updateOffset");
    for (const Member& member : members_) member.toucher->updateOffset(offset);
}

void Dragger::debug(std::string_view message) const {
    if (isDebug_) app_.log.debug("mtouch_dragger debug:{}", message);
}

void Dragger::removeSelf() {
    // Destroys the touchers with their members; the offset stays for objects added afterwards.
    members_.clear();
    listeners_.clear();
}

}  // namespace tw::attic
