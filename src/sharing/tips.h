#pragma once

#include <string>
#include <string_view>

#include "frame/app.h"
#include "frame/sound/sound_manager.h"

namespace tw::sharing {

/// The popup that tells of a failed request. Nothing but its own button closes it, not even a change of scene.
class Tips : public Group {
public:
    struct Images {
        std::string frame = image("/scene/webview/ui7-kuang-1-1.png");
        std::string icon = image("/scene/webview/ui7-icon-1-1.png");
        std::string close = image("/scene/common/ui7-icon-x.png");
    };

    /// While a tip is open, answers that one and drops the arguments. `cancelCall` comes after the child closed it.
    static Tips& create(App& app, Group& parent, const Images& images, std::string_view text, Callback cancelCall = {});
    /// Null unless one is open.
    static Tips* current(App& app);

    /// Use `create`.
    Tips(Parent parent, App& app, const Images& images, std::string_view text, Callback cancelCall);

    /// What it shows of its text.
    const std::string& text() const { return text_; }

private:
    SoundManager sndMgr_;
    std::string text_;
};

}  // namespace tw::sharing
