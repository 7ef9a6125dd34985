#pragma once

#include <map>
#include <string>

#include "runtime/display/display_object.h"

namespace tw::zonecraft {
class ZonecraftLoader;
}

namespace tw::driving {

/// When a behaviour string runs.
enum class Trigger { OnLoad, OnRoleCollied, OnRepeatableCollided, OnLeave, OnCollidedWith };

/// As level files spell them. A build level can give only the first three.
inline constexpr std::pair<std::string_view, Trigger> triggerKeys[] = {
    {"onLoad", Trigger::OnLoad},
    {"onRoleCollied", Trigger::OnRoleCollied},
    {"onRepeatableCollided", Trigger::OnRepeatableCollided},
    {"onLeave", Trigger::OnLeave},
    {"onCollidedWith", Trigger::OnCollidedWith},
};

/// An object's behaviour strings.
using BehaviourRecord = std::map<Trigger, std::string>;

/// Makes a display object a piece of a level, which actions can be aimed at. It lasts from run to run: whatever
/// belongs to one run is kept by that run's parser.
class LevelObject final : public Attachment {
public:
    explicit LevelObject(DisplayObject& object) : Attachment(object) {}

    /// Null for an object that is no piece of a level.
    static LevelObject* of(const DisplayObject& object) { return object.attachment<LevelObject>(); }
    /// For messages: "nil" for an object that is no piece of a level.
    static std::string uniqueNameOf(const DisplayObject& object) {
        return of(object) ? of(object)->zcUniqueName : "nil";
    }

    /// What a designer knows it by.
    const std::string& label() const { return name.empty() ? zcUniqueName : name; }

    std::string name;  ///< the sprite name, in a build level
    std::string zcUniqueName;
    BehaviourRecord zcUserCustomInfo;

    // Only the sprites of road levels have these.
    std::string levelName;
    Handle<zonecraft::ZonecraftLoader> loaderID;
};

}  // namespace tw::driving
