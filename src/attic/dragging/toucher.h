#pragma once

#include <functional>
#include <string_view>

#include "frame/app.h"

namespace tw::attic {

/// How many fingers hold the object through its touchers.
int mtouchTimers(const DisplayObject& object);

/// Hands one object's touches to a listener, with the object as their target. Each finger is captured by an unseen
/// dot that follows it, so a touch goes on when it slides off the object, and even when the toucher has gone.
class Toucher {
public:
    struct Options {
        TouchListener listener;
        /// Whether a finger that comes down there is taken. Empty: all are.
        std::function<bool(Vec2)> accepts;
        std::string_view debugName = "mtoucher";
    };

    Toucher(App& app, DisplayObject& object, Options options);
    Toucher(const Toucher&) = delete;
    Toucher& operator=(const Toucher&) = delete;

    /// Null once it has been removed.
    DisplayObject* getObject() const { return object_.get(); }

    /// Only kept for the caller: it changes no event.
    void updateOffset(Vec2 offset = {}) { offset_ = offset; }
    Vec2 offset() const { return offset_; }

    /// Shows the dots, and lets `debug` log.
    void setDebug(bool on) { isDebug_ = on; }
    void debug(std::string_view message) const;

private:
    bool touch(const TouchEvent& event);
    void newTrackDot(const TouchEvent& began) const;

    App& app_;
    Handle<DisplayObject> object_;
    Options options_;
    Vec2 offset_;
    bool isDebug_ = false;
    Subscription listening_;
};

}  // namespace tw::attic
