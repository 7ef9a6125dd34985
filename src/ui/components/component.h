#pragma once

#include <functional>

#include "frame/app.h"
#include "runtime/display/display_object.h"

namespace tw::ui {

using TouchCallback = std::function<void(const TouchEvent&)>;

/// Touch behaviour that any display object can carry, one of each class at most:
///
///     Component::add<Button>(app, picture, {.onRelease = ...});
///     Component::disable<RUDUButton>(card);
class Component : public Attachment {
public:
    /// Makes and enables the component. If the target has one of that class already, it is returned unchanged.
    template <std::derived_from<Component> T>
    static T& add(App& app, DisplayObject& target, typename T::Options options = {}) {
        if (T* present = get<T>(target)) return *present;
        T& component = target.attach<T>(app, std::move(options));
        component.enable();
        return component;
    }

    template <std::derived_from<Component> T>
    static T* get(const DisplayObject& target) {
        return target.attachment<T>();
    }

    // These do nothing when the target has no such component.
    template <std::derived_from<Component> T>
    static void enable(DisplayObject& target) {
        if (T* component = get<T>(target)) component->enable();
    }

    template <std::derived_from<Component> T>
    static void disable(DisplayObject& target) {
        if (T* component = get<T>(target)) component->disable();
    }

    template <std::derived_from<Component> T>
    static void remove(DisplayObject& target) {
        if (T* component = get<T>(target)) component->detach();
    }

    static void removeAll(DisplayObject& target) {
        while (Component* component = get<Component>(target)) component->detach();
    }

    /// Both are harmless when repeated.
    virtual void enable() = 0;
    virtual void disable() = 0;

    DisplayObject& target() const { return object(); }

protected:
    Component(DisplayObject& target, App& app) : Attachment(target), app_(app) {}

    App& app() const { return app_; }
    void onDetach() override { disable(); }

private:
    App& app_;
};

/// Adds a callback that came as an option, if it was given.
template <typename Signature>
void addIfGiven(Listeners<Signature>& listeners, std::function<Signature> callback) {
    if (callback) listeners.add(std::move(callback));
}

}  // namespace tw::ui
