#include <array>
#include <regex>

#include "app/levels_play.h"
#include "car/physics/vehicle.h"
#include "driving/build_scene.h"
#include "frame/display/groups.h"
#include "frame/math/numbers.h"
#include "runtime/display/shape.h"
#include "runtime/physics/body.h"

namespace tw::test {
namespace {

using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

// Cars of every build: small, long, tall, the fire engine that once hung over a river in level 5, the giraffe that
// tipped onto its back on a lift, the bulldozer and the bee that land on big wheels, and two free builds: a small body
// on wheels made bigger with the slider, and a long, heavy one.
constexpr char small[] = "51";
constexpr char longCar[] = "3";
constexpr char tall[] = "52";
constexpr char fireEngine[] = "56";
constexpr char giraffe[] = "49";
constexpr char bulldozer[] = "1";
constexpr char bee[] = "34";
constexpr char bigWheels[] = "big-wheels";
constexpr char longHeavy[] = "long-heavy";

constexpr auto runLimit = 40s;  ///< of game time, from the moment the finger goes down
constexpr auto sample = 250ms;
/// A car tipped this far, in degrees either way, lies on its side or its roof, and a tap on it rights it.
constexpr double lying = 60;

/// How one prop is dropped, as a finger would miss: this many content units of the screen to the right and down of
/// where its script drops it, or not at all; and turned round or not, against what the script does.
struct Drop {
    std::optional<Vec2> shift = Vec2{};
    bool mirrored = false;

    std::string name() const {
        if (!shift) return "not placed";
        return fmt::format("{:+},{:+} off{}", shift->x, shift->y, mirrored ? ", turned the other way" : "");
    }
};

/// How a run ends. One that has shown neither popup within the limit, even after the car was righted, runs on for ever:
/// standing, rocking, or carried to and fro.
enum class Outcome { finished, failed, runsOn };

/// What a run came to, by what ended it. Only `elsewise` is a fault of the level: a zone that is not drawn ended the
/// run while a part of the car rested on something solid that is no danger.
enum class Verdict { won, danger, offCourse, zoneInTheAir, fewStars, elsewise, endless };

/// Drawn as danger: red and spiky (the spikes, the stamper, the prowler, the pendulum's ball, the bomb, the strips
/// of spikes on a cliff's face and along a pit's floor), or plainly water. A river's sensor begins 90 units below the
/// top of its waves, and its deep water 70 below, and neither reaches further to either side than the waves do, so a
/// car that touches one is in the water.
bool isDrawnDanger(std::string_view sprite) {
    static constexpr std::string_view dangers[] = {"prop-spikes",     "prop-ci-",         "prop-qiu-1",
                                                   "props-7",         "prop-spiked-face", "prop-spike-bed",
                                                   "prop-deep-water", "prop-river-"};
    return std::ranges::any_of(dangers, [&](std::string_view danger) { return sprite.starts_with(danger); });
}

/// A car that sinks into a river is off the course, as one that falls out of the world is.
bool isWater(std::string_view sprite) {
    return sprite.starts_with("prop-river-") || sprite.starts_with("prop-deep-water");
}

/// The solid bodies, none of them danger, that the car touched as its run ended, each as "PART on SPRITE".
std::vector<std::string> restsOn(const driving::RunEnd& end) {
    std::vector<std::string> solid;
    for (const driving::RunEnd::Contact& contact : end.contacts) {
        if (contact.isSensor || isDrawnDanger(contact.spriteName)) continue;
        solid.push_back(
            fmt::format("{} on {}", contact.carPart, contact.spriteName.empty() ? "?" : contact.spriteName));
    }
    return solid;
}

Verdict verdictOn(Outcome outcome, const std::optional<driving::RunEnd>& end) {
    using Kind = driving::RunCause::Kind;
    if (outcome == Outcome::finished) return Verdict::won;
    if (outcome == Outcome::runsOn) return Verdict::endless;
    if (!end) return Verdict::elsewise;
    if (end->cause == Kind::failLine || isWater(end->spriteName)) return Verdict::offCourse;
    if (end->cause == Kind::endMark) return Verdict::fewStars;
    if (isDrawnDanger(end->spriteName)) return Verdict::danger;
    return restsOn(*end).empty() ? Verdict::zoneInTheAir : Verdict::elsewise;
}

/// For a failure message: what ended a lost run, with which part of the car, and what the car rested on then.
std::string whatEnded(const std::optional<driving::RunEnd>& end) {
    if (!end) return "a fail with no record of its end";
    return fmt::format("{} touched by {}, resting with {}", end->spriteName, end->carPart,
                       fmt::join(restsOn(*end), ", "));
}

/// How many runs of a level came to each verdict.
struct Tally {
    std::array<int, 7> count{};

    void add(Verdict verdict) { ++count.at(static_cast<size_t>(verdict)); }
    int operator[](Verdict verdict) const { return count.at(static_cast<size_t>(verdict)); }

    std::string line(int level) const {
        int runs = 0;
        for (const int each : count) runs += each;
        return fmt::format(
            "level {}: {} runs, {} won, {} lost by drawn danger, {} off the course, {} by a zone with the car in the "
            "air, {} short of stars, {} otherwise, {} endless",
            level, runs, (*this)[Verdict::won], (*this)[Verdict::danger], (*this)[Verdict::offCourse],
            (*this)[Verdict::zoneInTheAir], (*this)[Verdict::fewStars], (*this)[Verdict::elsewise],
            (*this)[Verdict::endless]);
    }
};

/// The level's own script, with one drop changed, up to the moment when the finger goes down.
class Variant {
public:
    /// `prop` counts the script's drops from 0.
    static std::string of(const std::string& script, int prop, Drop drop) {
        std::vector<std::string> lines = beforeTheRun(script);
        const auto drag = std::ranges::find_if(lines, [&, drops = 0](const std::string& line) mutable {
            return line.starts_with("drag @") && drops++ == prop;
        });
        if (drag == lines.end()) return join(lines);
        const auto turnedBy = std::next(drag);
        const bool turned =
            std::distance(turnedBy, lines.end()) >= 2 && turnedBy[0] == kitShows && turnedBy[1].starts_with(flip);
        if (!drop.shift) {
            lines.erase(drag, turned ? drag + 3 : drag + 1);
            return join(lines);
        }
        static const std::regex dropped(R"(^(drag @\S+ \S+ )(-?\d+),(-?\d+)(.*)$)");
        std::smatch found;
        if (std::regex_match(*drag, found, dropped)) {
            *drag = fmt::format("{}{},{}{}", found[1].str(), std::lround(std::stoi(found[2]) + drop.shift->x),
                                std::lround(std::stoi(found[3]) + drop.shift->y), found[4].str());
        }
        if (drop.mirrored && turned) {
            lines.erase(turnedBy, turnedBy + 2);
        } else if (drop.mirrored) {
            lines.insert(turnedBy, {std::string(kitShows), std::string(flip)});
        }
        return join(lines);
    }

    /// As the script drops everything.
    static std::string asWritten(const std::string& script) { return join(beforeTheRun(script)); }

    static int dropsIn(const std::string& script) {
        return static_cast<int>(std::ranges::count_if(
            beforeTheRun(script), [](const std::string& line) { return line.starts_with("drag @"); }));
    }

private:
    // As the scripts turn a prop that leaves the toolbar backwards: once the tool kit has faded in, its flip button.
    static constexpr std::string_view kitShows = "wait 400", flip = "tap @ui-icon-13";

    static std::vector<std::string> beforeTheRun(const std::string& script) {
        std::vector<std::string> lines;
        std::istringstream text(script);
        for (std::string line; std::getline(text, line) && !lines.emplace_back(line).starts_with("down 1 ");) {
        }
        return lines;
    }

    static std::string join(const std::vector<std::string>& lines) {
        std::string joined;
        for (const std::string& line : lines) joined += line + "\n";
        return joined;
    }
};

/// Every level, every drop a little or a lot off: a mistake ends in a popup, never in a car that just stands there or
/// is carried to and fro.
class Stall : public Levels {
protected:
    /// A course's number, or one of the free builds kept with the tests.
    void chooseAny(int level, const std::string& car) {
        const path kept = testsFolder() / "app/cars" / car;
        if (std::filesystem::exists(kept)) {
            chooseCar(level, kept);
        } else {
            choose(level, car);
        }
    }

    struct Run {
        Outcome outcome;
        bool righted = false;  ///< whether the car needed a tap on the way
        std::optional<driving::RunEnd> end;

        Verdict verdict() const { return verdictOn(outcome, end); }
    };

    /// Plays the script up to the moment when the finger goes down, and holds it. A car that lies on its side or roof
    /// when the time is up is tapped, as a child rights it, and given the time again from a new press.
    Run drive(int level, const std::string& car, const std::string& script) {
        chooseAny(level, car);
        if (const auto played = play(script); !played) {
            ADD_FAILURE() << played.message();
            return {Outcome::failed};
        }
        const Outcome outcome = watchAndLift();
        if (outcome != Outcome::runsOn || !liesTipped()) return {outcome, false, lastRunEnd()};
        const Vec2 tapped = carOnTheScreen();
        EXPECT_TRUE(
            play(fmt::format("tap {},{}\nwait 1000\ndown 1 1900,2000", std::lround(tapped.x), std::lround(tapped.y))));
        const Outcome righted = watchAndLift();
        return {righted, true, lastRunEnd()};
    }

    std::optional<driving::RunEnd> lastRunEnd() {
        const auto* scene = dynamic_cast<const driving::BuildScene*>(app().engine.scenes.current());
        return scene ? scene->lastRunEnd() : std::nullopt;
    }

    /// Watches while the finger is held, and then lifts it.
    Outcome watchAndLift() {
        const Outcome outcome = watch();
        EXPECT_TRUE(play("up 1"));
        return outcome;
    }

    /// While the finger is held.
    Outcome watch() {
        for (auto time = 0ms; time < runLimit; time += sample) {
            if (!play(fmt::format("wait {}", sample.count()))) break;
            if (shows("success-10")) return Outcome::finished;
            if (shows("fail-02")) return Outcome::failed;
        }
        return Outcome::runsOn;
    }

    std::string scriptOf(int level) {
        std::ifstream file(testsFolder() / fmt::format("play/levels/{}.play", level));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    car::Vehicle* theCar() {
        car::Vehicle* found = nullptr;
        allChildren(engine().stage, [&](DisplayObject& object) {
            if (auto* car = dynamic_cast<car::Vehicle*>(&object); car && bodyOf(car->getBody())) found = car;
        });
        return found;
    }

    /// In the physics world.
    Vec2 carPosition() {
        car::Vehicle* car = theCar();
        return car ? car->getBody().position() : Vec2{};
    }

    /// The middle of the car's body, in content units.
    Vec2 carOnTheScreen() {
        car::Vehicle* car = theCar();
        return car ? car->getBody().contentBounds().center() : Vec2{};
    }

    /// Degrees, clockwise.
    long tilt() {
        car::Vehicle* car = theCar();
        return car ? std::lround(angleTranslate(car->getBody().rotation())) : 0;
    }

    bool liesTipped() { return std::abs(tilt()) > lying; }

    /// A visible image whose path holds the text.
    bool shows(std::string_view text) {
        bool found = false;
        allChildren(engine().stage, [&](DisplayObject& object) {
            auto* shape = dynamic_cast<Shape*>(&object);
            if (found || !shape || shape->label().find(text) == std::string_view::npos) return;
            const DisplayObject* hidden = shape;
            while (hidden && hidden->isShown()) hidden = hidden->parent();
            found = !hidden;
        });
        return found;
    }
};

class StallInLevel : public Stall, public testing::WithParamInterface<int> {};

/// Where a child's finger may miss: a lot to either side, and a little to the side, above or below, the ramps turned
/// the wrong way, and nothing placed. Road blocks snap to the grid of 50, so a drop above or below leaves a step.
std::vector<Drop> misses() {
    std::vector<Drop> drops;
    for (const double right : {-240, -120, -100, -50, 50, 100, 120, 240}) drops.push_back({Vec2{right, 0}});
    for (const double right : {-100, 0, 100}) {
        for (const double down : {-80, -40, 40}) drops.push_back({Vec2{right, down}});
    }
    for (const double down : {-60, -20, 20}) drops.push_back({Vec2{0, down}});
    drops.push_back({Vec2{}, true});
    drops.push_back({std::nullopt});
    return drops;
}

/// Exactly 35 and 65 units off in each of the eight directions.
std::vector<Drop> aside() {
    std::vector<Drop> drops;
    for (const double reach : {35, 65}) {
        for (const double right : {-1, 0, 1}) {
            for (const double down : {-1, 0, 1}) {
                if (right != 0 || down != 0) drops.push_back({Vec2{right * reach, down * reach}});
            }
        }
    }
    return drops;
}

/// Runs that still go on for ever, each as level, car and drop, as the test names them: any other fails it. A prop
/// dropped 65 units of the screen off aside and low lies four steps of the grid off.
struct StillStanding {
    int level;
    std::string_view run;
};
constexpr StillStanding stillStanding[] = {
    {7, "car 38, prop 2 -100,+40 off"}, {10, "car 51, prop 1 +65,+65 off"},         {26, "car 38, prop 2 -100,+0 off"},
    {27, "car 51, prop 2 -35,+35 off"}, {28, "car long-heavy, prop 2 -65,-65 off"},
};

bool standsStill(int level, std::string_view run) {
    return std::ranges::any_of(stillStanding,
                               [&](const StillStanding& each) { return each.level == level && each.run == run; });
}

TEST_P(StallInLevel, NoDropLeavesTheCarStandingOrEndsItOnSolidGround) {
    // Under the sanitizers a run costs ten times as much, so there one car tries the script's drops, and each prop
    // far short, too high, a little aside and low, turned round or missing.
    const std::vector<const char*> cars =
        sanitized ? std::vector{fireEngine} : std::vector{small, longCar,   tall,      fireEngine, giraffe,  bulldozer,
                                                          bee,   bigWheels, longHeavy, tractor,    crocodile};
    std::vector<Drop> drops =
        sanitized ? std::vector<Drop>{{Vec2{-240, 0}}, {Vec2{0, -80}}, {Vec2{35, 35}}, {Vec2{}, true}, {std::nullopt}}
                  : misses();
    if (!sanitized) std::ranges::copy(aside(), std::back_inserter(drops));
    const std::string script = scriptOf(GetParam());
    std::vector<std::pair<int, Drop>> variants{{0, {}}};
    for (int prop = 0; prop < Variant::dropsIn(script); ++prop) {
        for (const Drop& drop : drops) variants.emplace_back(prop, drop);
    }
    Tally tally;
    std::vector<std::string> endless, wonWithout;
    for (const char* car : cars) {
        for (const auto& [prop, drop] : variants) {
            const Run run = drive(GetParam(), car, Variant::of(script, prop, drop));
            const Verdict verdict = run.verdict();
            tally.add(verdict);
            const std::string which = fmt::format("car {}, prop {} {}", car, prop + 1, drop.name());
            // A road laid so that a misplaced block is driven onto must not let the car jump what it spans.
            if (verdict == Verdict::won && !drop.shift)
                wonWithout.push_back(fmt::format("car {}, prop {}", car, prop + 1));
            if (verdict == Verdict::elsewise) {
                ADD_FAILURE() << "level " << GetParam() << ", " << which << ": an undrawn zone ended the run on solid "
                              << "ground: " << whatEnded(run.end);
            }
            if (verdict != Verdict::endless || standsStill(GetParam(), which)) continue;
            endless.push_back(fmt::format("{}, at {},{} turned {}°", which, std::lround(carPosition().x),
                                          std::lround(carPosition().y), tilt()));
        }
    }
    fmt::print("{}\n", tally.line(GetParam()));
    EXPECT_THAT(endless, testing::IsEmpty()) << endless.size() << " of " << cars.size() * variants.size() << " runs";
    EXPECT_THAT(wonWithout, testing::IsEmpty()) << "each prop is needed";
}

INSTANTIATE_TEST_SUITE_P(Each, StallInLevel, testing::Range(1, levelCount + 1), testing::PrintToStringParamName());

/// Runs that may be lost with every prop where the scripts drop it, each as level and course, as long as they end in
/// the fail popup: three at most of all the runs. The bee tumbles from the hump onto the bombs; the giraffe tips onto
/// its back on the lift of level 26; the rocket gives the monster truck no speed.
constexpr std::array<std::pair<int, std::string_view>, 3> excused{{{25, "34"}, {26, "49"}, {30, "46"}}};
static_assert(excused.size() <= 3);

class EveryCourseCar : public Stall, public testing::WithParamInterface<int> {};

/// Each ready-made car through the level, with the props where its script drops them.
TEST_P(EveryCourseCar, WinsWithTheScriptsDrops) {
    std::vector<std::string> courseCars;
    for (const auto& entry : std::filesystem::directory_iterator(courses())) {
        courseCars.push_back(entry.path().filename());
    }
    std::ranges::sort(courseCars, {}, [](const std::string& name) { return std::stoi(name); });
    ASSERT_EQ(courseCars.size(), 56U);
    const std::string script = Variant::asWritten(scriptOf(GetParam()));
    std::vector<std::string> lost, endless;
    for (size_t at = 0; at < courseCars.size(); at += sanitized ? 8 : 1) {
        const std::string& course = courseCars[at];
        const Run run = drive(GetParam(), course, script);
        const bool isExcused =
            std::ranges::find(excused, std::pair<int, std::string_view>{GetParam(), course}) != excused.end();
        if (run.outcome == Outcome::runsOn) endless.push_back(course);
        if ((run.outcome == Outcome::failed || run.righted) && !isExcused) lost.push_back(course);
        if (run.verdict() == Verdict::elsewise) {
            ADD_FAILURE() << "level " << GetParam() << ", course " << course
                          << ": an undrawn zone ended the run on solid ground: " << whatEnded(run.end);
        }
    }
    EXPECT_THAT(lost, testing::IsEmpty()) << "these courses lose, or were righted by a tap";
    EXPECT_THAT(endless, testing::IsEmpty()) << "these courses neither win nor lose";
}

INSTANTIATE_TEST_SUITE_P(Each, EveryCourseCar, testing::Range(1, levelCount + 1), testing::PrintToStringParamName());

/// The second bridge dropped short of its river, under three cars that once hung over the water with no way on.
TEST_F(Stall, ASecondBridgeDroppedShortInLevelFiveEndsInAFail) {
    const std::string script = scriptOf(5);
    for (const char* course : {fireEngine, small, longCar}) {
        for (const double shift : {-180, -240}) {
            SCOPED_TRACE(fmt::format("course {}, the second bridge {} units off", course, shift));
            EXPECT_EQ(drive(5, course, Variant::of(script, 1, {Vec2{shift, 0}})).outcome, Outcome::failed);
        }
    }
}

}  // namespace
}  // namespace tw::test
