#pragma once

#include "ui/components/component.h"

namespace tw::ui {

/// The base of the components that follow a finger from its beginning on one object to its end.
class DragComponent : public Component {
public:
    void enable() override;
    void disable() override;

    bool isFocused() const { return isFocused_; }

protected:
    /// `touchRegion` takes the touches; by default the target does.
    DragComponent(DisplayObject& target, App& app, const Handle<DisplayObject>& touchRegion = {})
        : Component(target, app), touchRegion_(touchRegion ? touchRegion : Handle(target)) {}

    /// Answers whether the beginning is consumed.
    virtual bool began(const TouchEvent&) { return true; }
    /// `previous` is the finger's event before this one.
    virtual void moved(const TouchEvent& event, const TouchEvent& previous) = 0;
    virtual void ended(const TouchEvent&) {}

    /// The finger's move in the coordinates of the target's parent.
    Vec2 travel(const TouchEvent& from, const TouchEvent& to) const;

private:
    bool touch(const TouchEvent& event);
    void releaseFocus();

    Handle<DisplayObject> touchRegion_;
    bool isFocused_ = false;
    TouchEvent previous_;
    Subscription listener_;
};

/// The target follows the finger. The beginning of the touch also reaches what lies below.
class Draggable : public DragComponent {
public:
    struct Options {
        TouchCallback onBegan;
        TouchCallback onMoved;
        TouchCallback onEnded;  ///< not for a cancelled touch
    };

    Draggable(DisplayObject& target, App& app, Options options)
        : DragComponent(target, app), options_(std::move(options)) {}

private:
    bool began(const TouchEvent& event) override;
    void moved(const TouchEvent& event, const TouchEvent& previous) override;
    void ended(const TouchEvent& event) override;

    Options options_;
};

}  // namespace tw::ui
