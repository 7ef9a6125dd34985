/*
 * Keeps each object's place in the tree, tells the stage when a visible change needs a new frame,
 * and takes objects and attachments down in stages. Removal first sends finalize through the
 * subtree, then marks it all removed and drops its listeners and attachments, and only then
 * unlinks the top object and hands it to the stage, since callbacks may still be running inside
 * it. Listeners can remove, move or add objects during this, so the state is checked again after
 * they run.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/mask.h"
#include "runtime/display/stage.h"

namespace tw::inline runtime {

// The flag is set first, so a call from within onDetach returns at once. The attachment goes to
// the stage instead of being destroyed here, as its own code may be running.
void Attachment::detach() {
    if (std::exchange(detached_, true)) return;
    object_.stage().barrier().run([this] { onDetach(); });
    expire();

    auto& attachments = object_.attachments_;
    // Searched for after onDetach, which may detach others and shift the list.
    const auto slot = std::ranges::find(attachments, this, &std::unique_ptr<Attachment>::get);
    if (slot == attachments.end()) return;
    object_.stage().detached_.push_back(std::move(*slot));
    attachments.erase(slot);
}

DisplayObject::DisplayObject(Parent parent) : stage_(parent.group_.stage_), parent_(&parent.group_) {
    parent_->children_.push_back(this);
    changed();
}

DisplayObject::DisplayObject(Stage& stage) : stage_(&stage) {}

DisplayObject::~DisplayObject() {
    // Only an object whose constructor threw is still linked anywhere.
    detachAll();
    if (parent_) {
        leaveParent();
    } else if (state_ == State::Removed) {
        std::erase(stage_->removed_, this);
    }
}

void DisplayObject::setPosition(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    moved();
}

void DisplayObject::setRotation(double degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    moved();
}

void DisplayObject::setMask(Mask mask) {
    require(mask.texture, "a mask needs a texture");
    mask.texture->prefetch();
    mask_ = std::make_unique<Mask>(std::move(mask));
    changed();
}

void DisplayObject::clearMask() {
    mask_.reset();
    changed();
}

void DisplayObject::moved() {
    changed();
    for (const auto& attachment : attachments_) attachment->onMoved();
}

void DisplayObject::changed() const {
    if (isShown() && ancestorsShown()) invalidateStage();
}

bool DisplayObject::ancestorsShown() const {
    for (const DisplayObject* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (!ancestor->isShown()) return false;
    }
    return true;
}

void DisplayObject::invalidateStage() const {
    stage_->invalidate();
}

Transform DisplayObject::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 DisplayObject::contentToLocal(Vec2 point) const {
    const auto toLocal = worldTransform().inverse();
    // A scale of zero has no inverse; the origin stands in.
    return toLocal ? toLocal->apply(point) : Vec2{};
}

Bounds DisplayObject::localBounds() const {
    return boundsUnder({}).value_or(Bounds{});
}

Bounds DisplayObject::contentBounds() const {
    const Transform toContent = worldTransform();
    return boundsUnder(toContent).value_or(Bounds::at(toContent.apply(Vec2{})));
}

Bounds DisplayObject::anchoredBox(Size size) const {
    // With anchor (0.5, 0.5), a 100 x 40 picture spans (-50, -20) to (50, 20).
    const Vec2 corner{-anchor_.x * size.width, -anchor_.y * size.height};
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(0, *this);
}

void DisplayObject::removeSelf() {
    if (isRemoved()) return;
    require(parent_, "the stage cannot be removed");
    sendFinalize();
    // A finalize listener may have removed an ancestor, which has then done the rest.
    if (state_ == State::Removed) return;
    markRemoved();
    leaveParent();
    stage_->removed_.push_back(this);
}

void DisplayObject::sendFinalize() {
    if (state_ == State::Alive) {
        state_ = State::Finalizing;
        stage_->barrier().run([this] { onRemove(); });
        finalize.emitBehind(stage_->barrier());
    }
    // Runs even when this object is already finalizing, so that an ancestor removed by a listener
    // still reaches the children not yet told.
    if (Group* group = asGroup()) group->finalizeChildren();
}

void DisplayObject::markRemoved() {
    state_ = State::Removed;
    detachAll();
    touch.clear();
    tap.clear();
    finalize.clear();
    expire();
    if (const Group* group = asGroup()) {
        // Descendants stay linked to their parents; only the top of the subtree leaves its own.
        for (DisplayObject* child : group->children()) child->markRemoved();
    }
}

void DisplayObject::detachAll() {
    // One that is in the middle of detaching is still listed, and one may detach another.
    const auto firstAttached = [this] {
        return std::ranges::find(attachments_, false, [](const auto& each) { return each->detached_; });
    };
    // Starts over after each detach, which changes the list; it ends because detach sets the flag
    // before anything else.
    for (auto next = firstAttached(); next != attachments_.end(); next = firstAttached()) (*next)->detach();
}

void DisplayObject::leaveParent() {
    // Comes before the unlinking, because it looks through the ancestors to see whether the object
    // shows.
    changed();
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // Groups are emptied from the back.
    siblings.erase(std::ranges::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void DisplayObject::removeListeners() {
    touch.clear();
    tap.clear();
    for (const auto& attachment : attachments_) attachment->onRemoveListeners();
}

}  // namespace tw::inline runtime
