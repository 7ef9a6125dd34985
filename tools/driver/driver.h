#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/options.h"
#include "driver/command.h"
#include "driver/monkey.h"
#include "driver/samples.h"

namespace tw::driver {

/// The whole game, from its splash, with no window and no sound, played by script on a virtual clock.
class Driver {
public:
    struct Options {
        app::Options game;
        uint64_t seed = 1;
        /// Draw as a window does: each frame in which the screen changed, shots among them.
        bool render = false;
        /// Where the assets are, when that is not beside the program.
        std::optional<std::filesystem::path> resources;
    };

    /// `list` and `stats` print to `out`.
    Driver(const Options& options, std::ostream& out);

    /// Stops at the first line that fails or lets an error go unhandled, and names it.
    Status play(std::istream& script);
    Status play(const std::string& script);

    Engine& engine() { return engine_; }
    app::Game& game() { return game_; }

private:
    void run(const Wait& wait);
    void run(const Tap& tap);
    void run(const Down& down);
    void run(const Move& move);
    void run(const Up& up);
    void run(const Drag& drag);
    void run(const Until& until);
    void run(const Open& open);
    void run(const Suspend&);
    void run(const Resume&);
    void run(const Shot& shot);
    void run(const List&);
    void run(const Romp& romp);
    void run(const Escape&);
    void run(const Stats&);

    /// One frame: `act` touches the screen, and then the game steps.
    void frame(const Callback& act = {});
    void throwIfUnhandled();
    Vec2 locate(const Target& target);
    bool holds(const Until& until);

    Engine engine_;
    std::optional<std::string> unhandled_;
    Subscription errorWatch_;
    app::Game game_;
    Monkey monkey_;
    std::ostream& out_;
    bool render_;
    std::map<Input::Finger, Vec2> fingers_;
    Samples updates_;
    Samples renders_;
    Samples frames_;                     ///< update and render together
    int64_t picturesLeftOutBefore_ = 0;  ///< by the frames before the last `stats`
    /// The update and the drawing of the longest frame since the last `stats`.
    struct Frame {
        Milliseconds update{0};
        Milliseconds render{0};
    } slowest_;
};

}  // namespace tw::driver
