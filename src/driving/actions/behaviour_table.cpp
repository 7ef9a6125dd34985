/*
 * Finds the behaviour strings of a level object, keyed by the trigger that sets them off. `Props`
 * turns a row of the constant table into a record, and `mergedBehaviour` lays an object's own
 * strings over that. `makeLevelObject` does not consult the table: it stores just what the level
 * document gives. All three write through `put`, so an empty string becomes a missing key.
 */
#include "driving/actions/behaviour_table.h"

#include "zonecraft/loader/loader.h"

namespace tw::driving {
namespace {

// A field left out of a row is an empty view, so "props-9" yields a record with `OnRoleCollied`
// alone.
struct Row {
    std::string_view spriteName;
    std::string_view onLoad;
    std::string_view onRoleCollied;
    std::string_view onRepeatableCollided;
};

constexpr std::string_view lift = "move_up_down,speed=15,up=500,down=500";
constexpr std::string_view slider = "move_left_right,speed=15,left=500,right=500";

constexpr Row rows[] = {
    {.spriteName = "props-2",
     .onLoad = "spine,name=spring,play=normal",
     .onRepeatableCollided = "bounce,force=-400;audio,name=build_jump;spine,name=spring,play=trigger,after=normal"},
    {"props-3", "spine,name=rocket,play=normal", "speed_up,delta=100;prop,visible=false,sensor=true"},
    {"props-4", lift},
    {"props-5", slider},
    {"props-6", "spine,name=star,play=normal,follow=true", "star;spine,name=star;audio,name=build_star"},
    {"props-7", "spine,name=bomb,play=normal", "bomb;audio,name=build_bomb;spine,name=bomb,play=trigger,loops=false"},
    {.spriteName = "props-9", .onRoleCollied = "stop"},
    {.spriteName = "kuai-10", .onRoleCollied = "physic_to_dynamic,delay=300"},
    {"prop-qiu-1", "pendulum,speed=50,left=50,right=50", "dead"},
    {"prop-wooden-5", "revolving_stick"},
    {"prop-w1", "seesaw,balance=-1"},
    {"prop-ci-1", lift, "dead"},
    {"prop-ci-2", slider, "dead"},
};

void put(BehaviourRecord& record, Trigger trigger, std::string_view text) {
    if (text.empty()) {
        // Erasing is what lets an object cancel a default: "stop" from "props-9" goes when `own`
        // maps `OnRoleCollied` to "".
        record.erase(trigger);
    } else {
        record[trigger] = text;
    }
}

}  // namespace

BehaviourRecord Props(std::string_view spriteName) {
    const Row* row = std::ranges::find(rows, spriteName, &Row::spriteName);
    if (row == std::end(rows)) return {};
    BehaviourRecord record;
    put(record, Trigger::OnLoad, row->onLoad);
    put(record, Trigger::OnRoleCollied, row->onRoleCollied);
    put(record, Trigger::OnRepeatableCollided, row->onRepeatableCollided);
    return record;
}

BehaviourRecord mergedBehaviour(std::string_view spriteName, const BehaviourRecord& own) {
    BehaviourRecord record = Props(spriteName);
    // Must come after the row's strings, since the later `put` wins.
    for (const auto& [trigger, text] : own) put(record, trigger, text);
    return record;
}

LevelObject& makeLevelObject(zonecraft::ZCSprite& sprite) {
    LevelObject& object = sprite.attach<LevelObject>();
    object.zcUniqueName = sprite.zcUniqueName;
    object.levelName = sprite.levelName;
    object.loaderID = sprite.loaderID;
    if (!sprite.zcUserCustomInfo) return object;

    const auto& strings = sprite.zcUserCustomInfo->properties;
    for (const auto& [key, trigger] : triggerKeys) {
        // A key that is absent leaves the entry alone, while one that is present but empty erases
        // it.
        if (const auto given = strings.find(key); given != strings.end()) {
            put(object.zcUserCustomInfo, trigger, given->second);
        }
    }
    return object;
}

}  // namespace tw::driving
