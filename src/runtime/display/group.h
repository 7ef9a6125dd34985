#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/display/display_object.h"

namespace tw::inline runtime {

/// Owns its children and draws them in order: the last is in front. Positions in a group count from 0.
class Group : public DisplayObject {
public:
    explicit Group(Parent parent) : DisplayObject(parent) {}

    /// Makes a `T` in front of the other children. Its constructor gets a `Parent` and then `args`.
    template <std::derived_from<DisplayObject> T, typename... Args>
    T& add(Args&&... args) {
        require(state_ != State::Removed, "nothing can be added to a removed group");
        return *new T(Parent(*this), std::forward<Args>(args)...);
    }

    /// The same for a class with an `Options` struct, so that the options can be written in braces.
    template <std::derived_from<DisplayObject> T>
    T& add(typename T::Options options) {
        return add<T, typename T::Options>(std::move(options));
    }

    template <std::derived_from<DisplayObject> T, typename Context>
    T& add(Context&& context, typename T::Options options) {
        return add<T, Context, typename T::Options>(std::forward<Context>(context), std::move(options));
    }

    /// Moves an object here, or reorders a child, keeping its own position, scale and rotation.
    void insert(DisplayObject& object) { insert(children_.size(), object); }
    void insert(size_t index, DisplayObject& object);

    size_t numChildren() const { return children_.size(); }
    DisplayObject& child(size_t index) const { return *children_.at(index); }
    std::optional<size_t> indexOf(const DisplayObject& object) const;
    /// Whether `object` lies anywhere below this group.
    bool holds(const DisplayObject& object) const;

    /// A copy, so the group may change while it is walked. The pointers last until the end of the frame.
    std::vector<DisplayObject*> children() const { return children_; }
    /// The children themselves, for walks that change nothing.
    std::span<DisplayObject* const> childView() const { return children_; }

    /// The children of one class, back to front.
    template <std::derived_from<DisplayObject> T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> matches;
        for (DisplayObject* child : children_) {
            if (auto* match = dynamic_cast<T*>(child)) matches.push_back(match);
        }
        return matches;
    }

    /// Removes every child, the front one first.
    void removeChildren();

    using DisplayObject::asGroup;
    Group* asGroup() final { return this; }
    std::optional<Bounds> boundsUnder(const Transform& transform) const override;
    bool covers(Vec2) const override { return true; }

protected:
    explicit Group(Stage& stage) : DisplayObject(stage) {}
    ~Group() override;

    void drawWith(Painter& painter, const Placement& placement) const override;

private:
    friend class DisplayObject;
    friend class Stage;

    void finalizeChildren();

    std::vector<DisplayObject*> children_;  ///< owned
};

/// A group that clips drawing and touches to a box centred on its origin.
class Container : public Group {
public:
    Container(Parent parent, Size size) : Group(parent), size_(size) {}

    void setSize(Size size) { update(size_, size); }
    Bounds clipBox() const { return Bounds::around({}, size_); }

    std::optional<Bounds> boundsUnder(const Transform& transform) const override { return transform.apply(clipBox()); }
    bool covers(Vec2 point) const override { return clipBox().contains(point); }

protected:
    void drawWith(Painter& painter, const Placement& placement) const override;

private:
    Size size_;
};

}  // namespace tw::inline runtime
