#pragma once

#include <optional>
#include <string>

#include "driving/level/sprite_names.h"
#include "driving/level_object.h"

namespace tw::driving {

/// Carried by every object of a build level, a plain sprite or a touch wrapper: takes it into a run and back out.
class LevelItem final : public Attachment {
public:
    /// Also makes the object a `LevelObject`. `sprite` is the object itself, or the block inside it.
    LevelItem(DisplayObject& object, zonecraft::ZCSprite& sprite, const std::string& name);

    /// Throws for any other object.
    static LevelItem& of(const DisplayObject& object);

    const std::string& name() const { return levelObject_.name; }
    zonecraft::ZCSprite& sprite() const { return sprite_; }
    LevelObject& levelObject() const { return levelObject_; }

    /// Gives it its sprite's usual behaviour, with an item's own strings laid over that.
    void setActions(const BehaviourRecord& actions);

    /// It gets its body and its real size.
    void enterRun();
    /// Undoes that, and whatever the run did to its place and look.
    void leaveRun();

private:
    struct Pose {
        Vec2 position;
        Vec2 scale;
        double rotation;
    };

    void show();

    zonecraft::ZCSprite& sprite_;
    LevelObject& levelObject_;
    std::optional<Pose> prevTransform_;  ///< present during a run
};

}  // namespace tw::driving
