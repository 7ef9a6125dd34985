/*
 * Keeps an ordered list of children, where later ones are drawn over earlier ones, and passes
 * bounds, drawing and finalizing down to them. A child's link to its parent and the parent's list
 * change together, in insert here and in the child's own leaveParent. Removing children can run
 * listeners that change the list, so those walks check the parent again.
 */
#include "runtime/display/group.h"

#include <algorithm>
#include <ranges>

#include "runtime/render/painter.h"

namespace tw::inline runtime {

// Each deleted child takes itself off the list, which is what ends the loop.
Group::~Group() {
    // Children are still alive only when this group's constructor threw.
    removeChildren();
    while (!children_.empty()) delete children_.back();
}

void Group::insert(size_t index, DisplayObject& object) {
    if (object.isRemoved()) return;
    require(state_ != State::Removed, "nothing can be inserted into a removed group");
    const Group* moved = object.asGroup();
    require(object.parent_ && moved != this && !(moved && moved->holds(*this)), "a group cannot hold its ancestor");
    // Already in place: with [a, b, c], asking for c at 5 is clamped to 2 and does nothing.
    if (object.parent_ == this && children_[std::min(index, children_.size() - 1)] == &object) return;

    object.leaveParent();
    // Clamped again, as the list may have shrunk: moving a in [a, b, c] to 2 gives [b, c, a].
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(std::min(index, children_.size())), &object);
    object.parent_ = this;
    object.changed();
}

std::optional<size_t> Group::indexOf(const DisplayObject& object) const {
    if (object.parent_ != this) return std::nullopt;
    return std::ranges::find(children_, &object) - children_.begin();
}

bool Group::holds(const DisplayObject& object) const {
    for (const Group* ancestor = object.parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) return true;
    }
    return false;
}

void Group::removeChildren() {
    // A copy, since each removal shortens the real list.
    const auto doomed = children();
    for (DisplayObject* child : std::views::reverse(doomed)) {
        if (child->parent_ == this) child->removeSelf();
    }
}

void Group::finalizeChildren() {
    // A listener may move a child out of harm's way, add another, or remove an ancestor in the middle of this walk.
    do {
        for (DisplayObject* child : children()) {
            if (child->parent_ == this) child->sendFinalize();
        }
    } while (!std::ranges::all_of(children_, &DisplayObject::isRemoved));
}

std::optional<Bounds> Group::boundsUnder(const Transform& transform) const {
    std::optional<Bounds> all;
    for (const DisplayObject* child : children_) {
        // The child's own transform applies first, then the one passed in.
        if (const auto box = child->boundsUnder(transform * child->localTransform())) {
            all = all ? all->united(*box) : box;
        }
    }
    return all;
}

void Group::drawWith(Painter& painter, const Placement& placement) const {
    for (const DisplayObject* child : children_) {
        if (child->isShown()) painter.draw(*child, placement);
    }
}

void Container::drawWith(Painter& painter, const Placement& placement) const {
    painter.clip(clipBox(), placement.toPixels, [&] { Group::drawWith(painter, placement); });
}

}  // namespace tw::inline runtime
