#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/base/result.h"
#include "runtime/base/units.h"
#include "runtime/input/input.h"

namespace tw::driver {

/// A point in content units, or the centre of the topmost image whose name contains the text.
using Target = std::variant<Vec2, std::string>;

struct Wait {
    Milliseconds time;
};
struct Tap {
    Target target;
};
struct Down {
    Input::Finger finger;
    Target target;
};
struct Move {
    Input::Finger finger;
    Target target;
};
struct Up {
    Input::Finger finger;
};
struct Drag {
    std::vector<Target> path;  ///< two at least
    Milliseconds time;
};
struct Until {
    enum class Kind { Scene, Image, Text };

    Kind kind;
    std::string name;
};
struct Open {
    std::string entry;
    std::map<std::string, std::string> params;
};
struct Suspend {};
struct Resume {};
struct Shot {
    std::string file;
};
struct List {};
struct Romp {
    int frames;
};
struct Escape {};
struct Stats {};

using Command =
    std::variant<Wait, Tap, Down, Move, Up, Drag, Until, Open, Suspend, Resume, Shot, List, Romp, Escape, Stats>;

/// One line of a script. A blank line or a comment is no command.
Result<std::optional<Command>> parseCommand(std::string_view line);

}  // namespace tw::driver
