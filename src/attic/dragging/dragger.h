#pragma once

#include <string_view>
#include <vector>

#include "attic/dragging/toucher.h"

namespace tw::attic {

/// What the two multi-touch draggers share: objects that each have a toucher, and listeners that hear of every drag.
class Dragger : public Tracked {
public:
    /// The event's target is the dragged object, or null once that has been removed.
    using Listener = std::function<void(const TouchEvent&)>;

    virtual ~Dragger() = default;

    void addObject(DisplayObject& object);
    /// Harmless for an object that was never added.
    virtual void removeObject(const DisplayObject& object);
    std::vector<DisplayObject*> getObjects() const;
    /// The place, from 1, that the object took when it was added.
    std::optional<int> mdragId(const DisplayObject& object) const;

    Connection addListener(Listener listener) { return listeners_.add(std::move(listener)); }
    virtual void removeListener(const Connection& listener) { listener.disconnect(); }

    /// Handed to every toucher. It does not change how objects move.
    void updateOffset(Vec2 offset = {});
    void setDebug(bool on) { isDebug_ = on; }
    void debug(std::string_view message) const;

    /// Lets go of every object and listener.
    virtual void removeSelf();

protected:
    explicit Dragger(App& app) : app_(app) {}

    App& app() const { return app_; }
    /// All but the listener.
    virtual Toucher::Options toucherOptions(DisplayObject&) const { return {}; }
    /// Every event of every finger that began on one of the objects.
    virtual void touch(const TouchEvent& event) = 0;
    /// A listener may destroy the dragger, so this comes last.
    void tellListeners(const TouchEvent& event) { listeners_.emit(event); }

private:
    struct Member {
        int id;
        std::unique_ptr<Toucher> toucher;
    };

    App& app_;
    std::vector<Member> members_;
    Listeners<void(const TouchEvent&)> listeners_;
    Vec2 offset_;
    bool isDebug_ = false;
};

}  // namespace tw::attic
