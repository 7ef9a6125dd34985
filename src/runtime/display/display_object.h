#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/base/handle.h"
#include "runtime/base/listeners.h"
#include "runtime/display/attachment.h"
#include "runtime/input/touch.h"

namespace tw::inline runtime {

class Group;
class Painter;
class Stage;
struct Mask;
struct Placement;

/// Where a new object goes. Only `Group::add` can make one, so every object has an owner, and is in the tree
/// already while its constructor runs. A subclass takes it first and passes it on to its base.
class Parent {
    friend class DisplayObject;
    friend class Group;

    explicit Parent(Group& group) : group_(group) {}

    Group& group_;
};

/// A node of the scene graph, owned by its group. Whatever may outlive it keeps a `Handle`.
class DisplayObject : public Tracked {
public:
    /// A listener answers true to keep the event from the objects behind.
    Listeners<bool(const TouchEvent&)> touch;
    Listeners<bool(const TapEvent&)> tap;
    /// Sent once, when this object or an ancestor is removed, while the whole subtree is still intact.
    Listeners<void()> finalize;

    /// Null for a root, and for the top of a removed subtree.
    Group* parent() const { return parent_; }
    Stage& stage() const { return *stage_; }
    virtual Group* asGroup() { return nullptr; }
    const Group* asGroup() const { return const_cast<DisplayObject*>(this)->asGroup(); }

    // Placement in the parent. Rotation is in degrees, clockwise.
    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void translate(Vec2 by) { setPosition(position_ + by); }

    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    void rotate(double degrees) { setRotation(rotation_ + degrees); }

    Vec2 scale() const { return scale_; }
    double xScale() const { return scale_.x; }
    double yScale() const { return scale_.y; }
    void setScale(Vec2 scale) { update(scale_, scale); }
    void setScale(double scale) { setScale({scale, scale}); }
    void setXScale(double scale) { setScale({scale, scale_.y}); }
    void setYScale(double scale) { setScale({scale_.x, scale}); }
    void scaleBy(Vec2 factor) { setScale({scale_.x * factor.x, scale_.y * factor.y}); }
    void scaleBy(double factor) { scaleBy({factor, factor}); }

    /// The point of the picture that lies on the object's origin: (0, 0) top left, (1, 1) bottom right.
    /// Groups ignore it.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { update(anchor_, anchor); }

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { updateShowing(alpha_, std::clamp(alpha, 0.0, 1.0)); }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { updateShowing(visible_, visible); }
    /// Visible and not wholly transparent, whatever its ancestors are.
    bool isShown() const { return visible_ && alpha_ > 0; }
    /// Whether it takes touches even while it is not shown.
    bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

    /// Null without one.
    const Mask* mask() const { return mask_.get(); }
    void setMask(Mask mask);
    void clearMask();

    /// From the object's own coordinates to its parent's.
    Transform localTransform() const { return Transform::of(position_, rotation_, scale_); }
    /// From the object's own coordinates to content coordinates.
    Transform worldTransform() const;
    Vec2 localToContent(Vec2 point = {}) const { return worldTransform().apply(point); }
    Vec2 contentToLocal(Vec2 point) const;

    /// The box around the object as mapped by `transform`, strokes and invisible children included.
    /// Absent for a group with nothing in it.
    virtual std::optional<Bounds> boundsUnder(const Transform& transform) const = 0;
    /// Bounds in the object's own coordinates; the origin alone when there is nothing in it.
    Bounds localBounds() const;
    Bounds contentBounds() const;
    /// The size before the object's own scale and rotation.
    virtual Size size() const { return localBounds().size(); }
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// The size on the screen.
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// Whether a finger on this point of the object's own coordinates is on it; for a group, whether it may be on
    /// a child.
    virtual bool covers(Vec2 point) const { return localBounds().contains(point); }

    void toFront();
    void toBack();

    /// Takes effect at once: handles turn null and no more events, draws or tween steps come. The memory lasts until
    /// the end of the frame, so an object may remove itself in its own callback. Harmless when repeated.
    void removeSelf();
    bool isRemoved() const { return state_ != State::Alive; }

    /// Whether anything listens for its touches or taps.
    bool listens() const { return !touch.empty() || !tap.empty(); }
    /// Drops every listener of this object and its attachments, except those of `finalize`.
    virtual void removeListeners();

    template <std::derived_from<Attachment> T, typename... Args>
    T& attach(Args&&... args) {
        auto attachment = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& attached = *attachment;
        attachments_.push_back(std::move(attachment));
        return attached;
    }

    /// The first attachment of that class, or null.
    template <std::derived_from<Attachment> T>
    T* attachment() const {
        for (const auto& attachment : attachments_) {
            if (auto* match = dynamic_cast<T*>(attachment.get())) return match;
        }
        return nullptr;
    }

protected:
    explicit DisplayObject(Parent parent);
    /// A root of `stage`.
    explicit DisplayObject(Stage& stage);
    virtual ~DisplayObject();

    /// Called on removal, just before `finalize` is sent. Teardown belongs here: the destructor comes later.
    virtual void onRemove() {}

    /// Draws what it shows, in its own coordinates.
    virtual void drawWith(Painter&, const Placement&) const {}

    /// Tells the stage that the picture has to be drawn again, unless the object or an ancestor is hidden, so that
    /// what goes on out of sight costs no frame.
    void changed() const;

    template <typename Value>
    void update(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        changed();
    }

    /// The box of a picture of that size in the object's own coordinates.
    Bounds anchoredBox(Size size) const;

private:
    friend class Attachment;
    friend class Group;
    friend class Painter;
    friend class Stage;

    enum class State : unsigned char { Alive, Finalizing, Removed };

    void sendFinalize();
    void markRemoved();
    void detachAll();
    void leaveParent();
    void moved();
    /// Whether the object shows at all; the stage is told even when it stops showing.
    template <typename Value>
    void updateShowing(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        if (ancestorsShown()) invalidateStage();
    }
    bool ancestorsShown() const;
    void invalidateStage() const;

    Stage* stage_;
    Group* parent_ = nullptr;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5, 0.5};
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool hitTestable_ = false;
    State state_ = State::Alive;
    std::unique_ptr<Mask> mask_;
    std::vector<std::unique_ptr<Attachment>> attachments_;
};

}  // namespace tw::inline runtime
