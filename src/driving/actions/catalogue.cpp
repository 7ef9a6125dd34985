/*
 * Maps the action names used in behaviour strings to the functions that make those actions. The
 * table pairs the two, and `actionNamed` searches it without running anything, so a name can be
 * checked before its action is made.
 */
#include "driving/actions/catalogue.h"

namespace tw::driving {
namespace {

struct Entry {
    std::string_view name;
    ActionKind* kind;
};

/// The name is reserved.
Callback test(const ActionScope&, Properties&) {
    // The lookup of "test" still succeeds and gives a non-null pointer; the failure comes when
    // that function is called.
    fail("action test cannot be made");
}

constexpr Entry actionNames[] = {
    {"rotate", actions::rotate},
    {"move_left_right", actions::moveLeftRight},
    {"move_up_down", actions::moveUpDown},
    {"physic_to_dynamic", actions::physicToDynamic},
    {"physic_to_static", actions::physicToStatic},
    {"destroy", actions::destroy},
    {"audio", actions::audio},
    {"audio_bg", actions::audioBg},
    {"prop", actions::prop},
    {"spine", actions::spine},
    {"fountain", actions::fountain},
    {"water", actions::water},
    {"weather", actions::weather},
    {"speed", actions::speed},
    {"speed_up", actions::speedUp},
    {"desert_dust", actions::desertDust},
    {"remove_joint", actions::removeJoint},
    {"camera", actions::camera},
    {"cloud", actions::cloud},
    {"dark", actions::dark},
    {"stop", actions::stop},
    {"disappear", actions::disappear},
    {"star", actions::star},
    {"bomb", actions::bomb},
    {"bomb2", actions::bomb2},
    {"bounce", actions::bounce},
    {"pendulum", actions::pendulum},
    {"revolving_stick", actions::revolvingStick},
    {"seesaw", actions::seesaw},
    {"dead", actions::dead},
    {"event_dispatcher", actions::eventDispatcher},
    {"test", test},
};

}  // namespace

ActionKind* actionNamed(std::string_view name) {
    // Compares whole names, case included: "bomb2" never matches "bomb", and "Bomb" finds nothing.
    // Should a name be listed twice, the first entry would win.
    const Entry* entry = std::ranges::find(actionNames, name, &Entry::name);
    return entry == std::end(actionNames) ? nullptr : entry->kind;
}

}  // namespace tw::driving
