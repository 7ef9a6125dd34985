#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/display/group.h"
#include "ui/components/filter.h"

namespace tw::ui {

class UiButton;

enum class Toolkit {
    /// Handles its own touches, shows its over look, and answers only while no second finger is on a button.
    Older,
    /// Rides on a touch component, which scales the whole button while it is pressed.
    Newer,
};

/// The touch component of a newer button.
enum class ButtonType { Button, RUDUButton };

enum class ButtonPhase {
    Press,
    Release,
    ReleasedOut,  ///< older toolkit: the finger lifted outside
    ReleaseOut,   ///< newer toolkit, with `ensureReleased`: the finger lifted without a valid release
};

struct ButtonEvent {
    ButtonPhase phase;
    UiButton& target;
    std::optional<int> id;  ///< older toolkit only
};

/// A function of an event, or of nothing. It may answer whether it claims the touch, which only the older toolkit
/// heeds; one that gives no answer claims it.
template <typename Event>
class Responder {
public:
    Responder() = default;

    template <typename Function>
        requires(!std::same_as<Function, Responder> &&
                 (std::invocable<Function&, const Event&> || std::invocable<Function&>))
    Responder(Function function) {
        if constexpr (requires { function.operator bool(); }) {
            if (!function) return;
        }
        call_ = [function = std::move(function)]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::invocable<Function&, const Event&>) {
                return answerOf(function, event);
            } else {
                return answerOf(function);
            }
        };
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    /// An empty responder does nothing and claims nothing.
    bool operator()(const Event& event) const { return call_ && call_(event); }

private:
    template <typename Function, typename... Args>
    static bool answerOf(Function& function, const Args&... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function&, const Args&...>>) {
            function(args...);
            return true;
        } else {
            return function(args...);
        }
    }

    std::function<bool(const Event&)> call_;
};

using ButtonHandler = Responder<ButtonEvent>;

/// The usual handler: one function for the press and one for the valid release. Either may be empty.
inline ButtonHandler pressAndRelease(ButtonHandler onPress, ButtonHandler onRelease) {
    return [onPress = std::move(onPress), onRelease = std::move(onRelease)](const ButtonEvent& event) {
        if (event.phase == ButtonPhase::Press) return onPress(event);
        return event.phase == ButtonPhase::Release && onRelease(event);
    };
}

/// One image of a group button's look.
struct LookElement {
    std::string name;  ///< image path
    double xScale = 1;
    std::optional<double> yScale;  ///< default: `xScale`
    double offsetX = 0;
    double offsetY = 0;
};

struct TextStyle {
    double size = 20;
    std::string font;  ///< default: the system's bold font
    Color textColor = Color::white();
};

struct ButtonOptions {
    Toolkit toolkit = Toolkit::Newer;

    // The looks: image paths for `newButton`, lists for `newGroupButton`. The newer toolkit never shows the over look.
    std::string defaultImage;
    std::string overImage;
    std::vector<LookElement> defaultList;
    std::vector<LookElement> overList;
    /// While pressed. Default: newer 0.96; older 0.99, or 1 for an over look.
    std::optional<double> overScale;

    ButtonType type = ButtonType::Button;
    /// For buttons in lists and paged views. Older: takes no focus. Newer: the tap mode of a `RUDUButton`.
    bool canMoved = false;
    bool normalTouchBounds = false;  ///< no touch square: only the looks take touches
    ButtonHandler onEvent;

    Vec2 position;
    std::optional<int> id;
    double defaultScale = 1;
    Color defaultColor = Color::white();
    Color overColor = Color::white();
    bool suffix = false;  ///< the images take their files' own size, not the registered one

    std::string text;
    TextStyle style;
    double offset = 0;  ///< of the label, downward
    bool emboss = false;

    // Older toolkit only.
    Responder<TouchEvent> onPress;  ///< both serve when there is no `onEvent`
    Responder<TouchEvent> onRelease;
    std::string tiedAudioId;  ///< played on press
    bool afterMusic = false;  ///< ... or instead after a valid release
    Handle<Group> manager;    ///< with `canMoved`: a press resets the button that was last pressed under this group
    bool mutualExclusive = true;

    // Newer toolkit only.
    Filter filter;
    bool ensureReleased = false;
    std::optional<double> virtualTouchRange;  ///< side of the touch square
};

}  // namespace tw::ui
