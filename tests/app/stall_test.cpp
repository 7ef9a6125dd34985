#include <deque>
#include <regex>

#include "app/levels_play.h"
#include "car/physics/vehicle.h"
#include "frame/display/groups.h"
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

// Course cars of every build: small, long, tall, and the fire engine that once hung over a river in level 5.
constexpr char small[] = "51";
constexpr char longCar[] = "3";
constexpr char tall[] = "52";
constexpr char fireEngine[] = "56";

constexpr auto runLimit = 40s;  ///< of game time, from the moment the finger goes down
constexpr auto sample = 250ms;
/// A car stands when it has stayed this close to one spot for this long, with no popup open. Rocking against a wall
/// or spinning its wheels on an edge is standing too; a lift or a ferry that carries it is not.
constexpr auto standing = 3s;
constexpr double standingReach = 25;  ///< content units

/// How one prop is dropped: this many content units of the screen further on than its script drops it, as a finger
/// would miss, or not at all.
struct Drop {
    std::optional<double> shift = 0;

    std::string name() const { return shift ? fmt::format("{:+} off", *shift) : "not placed"; }
};

enum class Outcome { finished, failed, stillMoving, stalled };

/// The level's own script, with one drop changed, up to the moment when the finger goes down.
class Variant {
public:
    /// `prop` counts the script's drops from 0.
    static std::string of(const std::string& script, int prop, Drop drop) {
        static const std::regex dragged(R"(^(drag @\S+ \S+ )(-?\d+)(,-?\d+.*)$)");
        int drops = 0;
        bool skipFlip = false;
        std::string changed;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            std::smatch found;
            if (line.starts_with("tap @ui-icon-13") && std::exchange(skipFlip, false)) continue;
            if (std::regex_search(line, found, dragged) && drops++ == prop) {
                if (!drop.shift) {
                    skipFlip = true;
                    continue;
                }
                line = fmt::format("{}{}{}", found[1].str(), std::lround(std::stoi(found[2]) + *drop.shift),
                                   found[3].str());
            }
            changed += line + "\n";
            if (line.starts_with("down 1 ")) return changed;
        }
        return changed;
    }

    static int dropsIn(const std::string& script) {
        static const std::regex dragged(R"(^drag @)", std::regex::multiline);
        return static_cast<int>(std::distance(std::sregex_iterator(script.begin(), script.end(), dragged), {}));
    }
};

/// Every level, every drop a little or a lot off: a mistake ends in a popup, never in a car that just stands there.
class Stall : public Levels {
protected:
    Outcome drive(int level, const std::string& course, const std::string& script) {
        choose(level, course);
        if (const auto played = play(script); !played) {
            ADD_FAILURE() << played.message();
            return Outcome::failed;
        }
        const Outcome outcome = watch();
        EXPECT_TRUE(play("up 1"));
        return outcome;
    }

    /// While the finger is held.
    Outcome watch() {
        std::deque<Vec2> recent;
        const auto samples = standing / sample;
        for (auto time = 0ms; time < runLimit; time += sample) {
            if (!play(fmt::format("wait {}", sample.count()))) break;
            if (shows("success-10")) return Outcome::finished;
            if (shows("fail-02")) return Outcome::failed;
            recent.push_back(carPosition());
            if (std::ssize(recent) <= samples) continue;
            recent.pop_front();
            const bool stands = std::ranges::all_of(
                recent, [&](Vec2 place) { return (place - recent.back()).length() < standingReach; });
            if (stands) return Outcome::stalled;
        }
        return Outcome::stillMoving;
    }

    std::string scriptOf(int level) {
        std::ifstream file(testsFolder() / fmt::format("play/levels/{}.play", level));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// In the physics world.
    Vec2 carPosition() {
        Vec2 found{};
        allChildren(engine().stage, [&](DisplayObject& object) {
            if (auto* car = dynamic_cast<car::Vehicle*>(&object); car && bodyOf(car->getBody())) {
                found = car->getBody().position();
            }
        });
        return found;
    }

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

TEST_P(StallInLevel, NoDropLeavesTheCarStanding) {
    // Under the sanitizers a run costs ten times as much, so there one car tries the script's drops and each prop
    // missing or far short.
    const std::vector<const char*> cars =
        sanitized ? std::vector{fireEngine} : std::vector{small, longCar, tall, fireEngine};
    const std::vector<Drop> drops = sanitized ? std::vector<Drop>{{-240}, {std::nullopt}}
                                              : std::vector<Drop>{{-240}, {-120}, {120}, {240}, {std::nullopt}};
    const std::string script = scriptOf(GetParam());
    std::vector<std::pair<int, Drop>> variants{{0, {0}}};
    for (int prop = 0; prop < Variant::dropsIn(script); ++prop) {
        for (const Drop& drop : drops) variants.emplace_back(prop, drop);
    }
    std::vector<std::string> stalls;
    for (const char* course : cars) {
        for (const auto& [prop, drop] : variants) {
            if (drive(GetParam(), course, Variant::of(script, prop, drop)) != Outcome::stalled) continue;
            stalls.push_back(fmt::format("course {}, prop {} {}, stands at {},{}", course, prop + 1, drop.name(),
                                         std::lround(carPosition().x), std::lround(carPosition().y)));
        }
    }
    EXPECT_THAT(stalls, testing::IsEmpty()) << stalls.size() << " of " << cars.size() * variants.size() << " runs";
}

INSTANTIATE_TEST_SUITE_P(Each, StallInLevel, testing::Range(1, levelCount + 1), testing::PrintToStringParamName());

/// The second bridge dropped short of its river, under three cars that once hung over the water with no way on.
TEST_F(Stall, ASecondBridgeDroppedShortInLevelFiveEndsInAFail) {
    const std::string script = scriptOf(5);
    for (const char* course : {fireEngine, small, longCar}) {
        for (const double shift : {-180, -240}) {
            SCOPED_TRACE(fmt::format("course {}, the second bridge {} units off", course, shift));
            EXPECT_EQ(drive(5, course, Variant::of(script, 1, {shift})), Outcome::failed);
        }
    }
}

}  // namespace
}  // namespace tw::test
