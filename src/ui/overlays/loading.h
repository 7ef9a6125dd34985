#pragma once

#include <vector>

#include "frame/app.h"
#include "runtime/display/group.h"

namespace tw::ui {

/// The one overlay that hides a scene change. It belongs to no scene and takes every touch while it is there.
class Loading : public Group {
public:
    /// Covers the screen at once and calls `callback`, which opens the next scene, half a second later.
    /// If an overlay is there already, even a fading one, nothing happens and `callback` is dropped.
    static Loading& start(App& app, Callback callback);
    /// Fades the overlay out and calls `callback` when it is gone; at once if there is none.
    static void destroy(App& app, Callback callback = {});
    static bool inLoading(App& app);

    /// Use `start`.
    Loading(Parent parent, App& app);

private:
    static Loading* instance(App& app);
    void fadeOut(App& app, Callback onComplete);

    Tween fade_;
    std::vector<Callback> afterFade_;
};

}  // namespace tw::ui
