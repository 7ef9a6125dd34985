/*
 * Plays scripts against a game without a visible window and reports on what happens. Each line is
 * parsed into a command, and the matching run method carries it out, mostly by way of frame, which
 * advances the engine by one step and takes the timings. Time in scripts is therefore counted in
 * steps and not by the clock. Errors that the game leaves unhandled are stored by a listener and
 * thrown from frame or play, which ends the script at the current line.
 */
#include "driver/driver.h"

#include <fstream>
#include <ranges>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "driver/sight.h"
#include "runtime/render/png_codec.h"

namespace tw::driver {
namespace {

using Record = nlohmann::ordered_json;

// Turned into a number of steps before use, so a slow machine does not run out of it sooner.
constexpr Milliseconds patience = 60s;
/// Some thousands of gestures, so that even a way out that takes several lucky taps is found.
constexpr Milliseconds escapePatience = 1800s;
constexpr int tapFrames = 3;
/// For `tap` and `drag`, so that they leave alone the fingers that a script holds down.
constexpr Input::Finger spareFinger = -1'000'000'000;
constexpr double megabyte = 1 << 20;

Engine::Options headless(const Driver::Options& options) {
    Engine::Options engine = app::engineOptions(options.game);
    engine.window.headless = true;
    engine.window.fullscreen = false;
    engine.audio = Audio::Output::Silent;
    engine.seed = options.seed;
    engine.roots.resource = options.resources.value_or(engine.roots.resource);
    return engine;
}

// Rounds up, so two and a half steps take 3 frames. The tolerance keeps a tiny rounding error from
// turning exactly 2 steps into 3, and a time of zero gives no frame.
int framesIn(Milliseconds time) {
    return static_cast<int>(std::ceil((time - Clock::tolerance) / stepTime));
}

double rounded(double value) {
    return roundHalfUp(value * 1000) / 1000;
}

// One record to a line, flushed at once for a program that reads along. Invalid UTF-8 in a name is
// replaced, as dump would otherwise throw.
void print(std::ostream& out, const Record& record) {
    out << record.dump(-1, ' ', false, Record::error_handler_t::replace) << '\n' << std::flush;
}

std::optional<Vec2> findTopmost(Stage& stage, Sighting::Kind kind, std::string_view text) {
    const auto seen = look(stage);
    // Searches from the back, so the last match in the list wins. The text may stand anywhere in
    // the name, with upper and lower case kept apart.
    for (const Sighting& each : seen | std::views::reverse) {
        if (each.kind == kind && each.name.find(text) != std::string::npos) return each.box.center();
    }
    return std::nullopt;
}

}  // namespace

// The monkey's seed is the engine's with all bits inverted, so the two differ and yet a run can be
// repeated from one option.
Driver::Driver(const Options& options, std::ostream& out)
    : engine_(headless(options)),
      errorWatch_(engine_.unhandledError.add([this](const std::exception& error) {
          // Keeps the first error until throwIfUnhandled takes it; later ones are dropped
          // meanwhile.
          if (!unhandled_) unhandled_ = error.what();
      })),
      game_(engine_, app::launchSettings(options.game)),
      monkey_(engine_, ~options.seed),
      out_(out),
      render_(options.render) {
    engine_.announce(AppEvent::Start);
}

Status Driver::play(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // A line that cannot be parsed throws here too, and so gets the same message with its
            // number. Blank lines count towards that number.
            if (const auto command = parseCommand(line).value()) {
                std::visit([this](const auto& each) { run(each); }, *command);
            }
            // Needed beside the check in frame, since commands such as suspend run no frame.
            throwIfUnhandled();
        } catch (const std::exception& error) {
            return failure("line {}: {}: {}", number, line, error.what());
        }
    }
    return {};
}

Status Driver::play(const std::string& script) {
    std::istringstream lines(script);
    return play(lines);
}

void Driver::frame(const Callback& act) {
    // While suspended neither the action nor the step happens, so a wait passes at once.
    if (engine_.isSuspended()) return;
    const Milliseconds update = timeOf([&] {
        // The action comes before the step, so that this very step sees the input, and its cost
        // counts as update time.
        if (act) act();
        engine_.step();
    });
    // As in a window, where a still screen is not drawn again.
    const bool drawing = render_ && engine_.stage.needsRedraw();
    const Milliseconds render = drawing ? timeOf([&] { engine_.draw(), engine_.present(); }) : 0ms;
    updates_.add(update);
    if (drawing) renders_.add(render);
    frames_.add(update + render);
    if (update + render > slowest_.update + slowest_.render) slowest_ = {update, render};
    // A server answers in real time, and the game's own time-outs must not run ahead of it.
    if (engine_.http.busy()) engine_.http.waitForActivity(std::max(stepTime - update, Milliseconds{0}));
    throwIfUnhandled();
}

void Driver::throwIfUnhandled() {
    // Clears the error while taking it, so it is reported once.
    if (const auto error = std::exchange(unhandled_, std::nullopt)) fail("an error went unhandled: {}", *error);
}

// A name is looked up on the screen as it is now, so the same target can give another place a
// frame later. A point is passed on unchecked.
Vec2 Driver::locate(const Target& target) {
    if (const auto* point = std::get_if<Vec2>(&target)) return *point;
    const auto& name = std::get<std::string>(target);
    const auto center = findTopmost(engine_.stage, Sighting::Kind::Image, name);
    require(center, "no image on the screen is named like \"{}\"", name);
    return *center;
}

bool Driver::holds(const Until& until) {
    // A scene must match by its full name, while for images and texts a part is enough.
    if (until.kind == Until::Kind::Scene) return engine_.scenes.currentName() == until.name;
    const auto kind = until.kind == Until::Kind::Image ? Sighting::Kind::Image : Sighting::Kind::Text;
    return findTopmost(engine_.stage, kind, until.name).has_value();
}

void Driver::run(const Wait& wait) {
    for (int left = framesIn(wait.time); left > 0; --left) frame();
}

void Driver::run(const Tap& tap) {
    run(Down{spareFinger, tap.target});
    // With the frame of Down before it, this makes 3 frames with the finger held. Up adds a
    // fourth, in which it is lifted.
    run(Wait{stepTime * (tapFrames - 1)});
    run(Up{spareFinger});
}

void Driver::run(const Down& down) {
    require(!fingers_.contains(down.finger), "that finger is down already");
    // Looked up before the finger is recorded, so a target that is not found leaves the finger up.
    const Vec2 position = locate(down.target);
    fingers_[down.finger] = position;
    frame([&] { engine_.input.press(down.finger, position); });
}

void Driver::run(const Move& move) {
    require(fingers_.contains(move.finger), "that finger is not down");
    const Vec2 position = fingers_[move.finger] = locate(move.target);
    frame([&] { engine_.input.move(move.finger, position); });
}

void Driver::run(const Up& up) {
    // Forgets the finger and keeps its last position for the lift, which is why up needs no
    // target.
    const auto finger = fingers_.extract(up.finger);
    require(finger, "that finger is not down");
    frame([&] { engine_.input.lift(up.finger, finger.mapped()); });
}

void Driver::run(const Drag& drag) {
    std::vector<Vec2> path;
    path.reserve(drag.path.size());
    // All targets are found before the first touch, because the drag itself may move the pictures.
    for (const Target& target : drag.path) path.push_back(locate(target));
    // The time holds for each leg, so three targets at 500 ms take a second. One frame at least
    // keeps the move to the leg's end even at time zero.
    const int frames = std::max(framesIn(drag.time), 1);
    run(Down{spareFinger, path.front()});
    for (size_t leg = 1; leg < path.size(); ++leg) {
        for (int i = 1; i <= frames; ++i) {
            // The fraction grows from 1 / frames to 1, so with 4 frames a leg is walked in
            // quarters and its last move lands on the target.
            run(Move{spareFinger, lerp(path[leg - 1], path[leg], static_cast<double>(i) / frames)});
        }
    }
    run(Up{spareFinger});
}

void Driver::run(const Until& until) {
    // The condition is tested before any frame runs, so one that already holds costs nothing, and
    // it is tested once more after the last frame.
    for (int left = framesIn(patience); !holds(until); --left) {
        require(left > 0, "not within {} s; the scene is {}", Seconds(patience).count(), engine_.scenes.currentName());
        frame();
    }
}

void Driver::run(const Open& open) {
    // A suspended game runs no frames, so the splash could never end.
    require(!engine_.isSuspended(), "the game is suspended");
    // Worked out before the splash is awaited, so a wrong entry fails without delay.
    const SceneDescriptor scene = describeScene(open.entry, open.params).value();
    for (int left = framesIn(patience); !game_.isSplashOver(); --left) {
        require(left > 0, "the splash never ended");
        frame();
    }
    frame([&] { game_.app()->scenes.gotoScene(scene); });
}

void Driver::run(const Suspend&) {
    engine_.announce(AppEvent::Suspend);
}

void Driver::run(const Resume&) {
    engine_.announce(AppEvent::Resume);
}

void Driver::run(const Shot& shot) {
    Graphics& graphics = engine_.graphics;
    // What the window would show now, or else every picture in full.
    if (render_) engine_.draw();
    const Bitmap screen = render_ ? graphics.readScreen() : graphics.screenshot(engine_.stage);
    std::ofstream file(shot.file, std::ios::binary);
    // Flushed before the check, so that a failed write shows in the stream's state, just as a
    // failed opening does.
    file << encodePng(screen).value() << std::flush;
    require(file, "cannot write {}", shot.file);
}

void Driver::run(const List&) {
    for (const Sighting& seen : look(engine_.stage)) {
        // The kind serves as the key of the name. The centre is given because a script can use it
        // as an X,Y target.
        print(out_, {{seen.kind == Sighting::Kind::Image ? "image" : "text", seen.name},
                     {"x", rounded(seen.box.center().x)},
                     {"y", rounded(seen.box.center().y)},
                     {"width", rounded(seen.box.width())},
                     {"height", rounded(seen.box.height())}});
    }
}

void Driver::run(const Romp& romp) {
    // The last frame lifts the fingers instead of acting: 10 frames are 9 of play and 1 of
    // release.
    for (int i = 1; i <= romp.frames; ++i) frame([&] { i < romp.frames ? monkey_.act() : monkey_.liftAll(); });
}

void Driver::run(const Escape&) {
    // Any other name ends the search, so a scene that restarts under its own name does not count
    // as a way out.
    const std::string scene = engine_.scenes.currentName();
    for (int left = framesIn(escapePatience); engine_.scenes.currentName() == scene; --left) {
        require(left > 0, "no touch leads out of {}", scene);
        frame([&] { monkey_.act(); });
    }
    // Leaves no finger of the monkey down for the commands that follow.
    frame([&] { monkey_.liftAll(); });
}

void Driver::run(const Stats&) {
    // Taking the samples also empties them, so each report covers the time since the one before.
    const Samples updates = std::exchange(updates_, {});
    const Samples renders = std::exchange(renders_, {});
    const Samples frames = std::exchange(frames_, {});
    const Frame slowest = std::exchange(slowest_, {});
    // A running total, unlike the samples. The previous value is subtracted below and replaced:
    // after 25, a total of 40 reports 15.
    const int64_t leftOut = engine_.graphics.picturesLeftOut();
    print(out_, {{"scene", engine_.scenes.currentName()},
                 {"frames", updates.count()},
                 {"update_ms_p50", rounded(updates.percentile(50).count())},
                 {"update_ms_p99", rounded(updates.percentile(99).count())},
                 {"update_ms_max", rounded(updates.percentile(100).count())},
                 {"frames_drawn", renders.count()},
                 {"render_ms_p50", rounded(renders.percentile(50).count())},
                 {"render_ms_p99", rounded(renders.percentile(99).count())},
                 {"frame_ms_p50", rounded(frames.percentile(50).count())},
                 {"frame_ms_max", rounded(frames.percentile(100).count())},
                 {"frame_ms_total", rounded(frames.total().count())},
                 {"slowest_update_ms", rounded(slowest.update.count())},
                 {"slowest_render_ms", rounded(slowest.render.count())},
                 // As a child sees it, in a window that shows at most one frame a step.
                 {"felt_ms", rounded(frames.paced(stepTime).count())},
                 {"display_objects", engine_.stage.objectCount()},
                 {"draw_calls", engine_.graphics.drawCalls()},  // of the last frame drawn
                 {"pictures_left_out", leftOut - std::exchange(picturesLeftOutBefore_, leftOut)},
                 {"texture_mb", rounded(static_cast<double>(engine_.graphics.textureMemory()) / megabyte)},
                 {"rss_mb", rounded(static_cast<double>(residentMemory()) / megabyte)}});
}

}  // namespace tw::driver
