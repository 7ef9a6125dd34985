#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zonecraft/level.h"

namespace tw::front {

/// What the sprites of the road's level documents are tagged with.
namespace zc_tag {
inline constexpr int car = 1;   ///< the start mark
inline constexpr int goal = 2;  ///< the end mark
inline constexpr int ground = 3;
inline constexpr int balloon = 4;
inline constexpr int pao = 5;
}  // namespace zc_tag

/// Several level documents laid end to end as one long road, with bodies. It leaves nothing behind when destroyed.
class RoadLevel {
public:
    /// One document of the chain.
    struct Stretch {
        std::unique_ptr<zonecraft::LoadedLevel> loader;
        Handle<zonecraft::ZCBatch> grounds;  ///< its batch "road"
    };

    struct Boundary {
        double xMin = 0;
        double xMax = 0;
    };

    /// The start, the level of that number and the end. From level 30 on, two levels drawn by chance lie between.
    /// Throws for a document that is missing, and when the start or the end has no mark.
    static std::unique_ptr<RoadLevel> loadLevel(App& app, Group& parent, int levelId);

    ~RoadLevel() { removeSelf(); }

    /// Names are unique only within a document. Null when that one has no such sprite.
    zonecraft::ZCSprite* spriteWithUniqueName(std::string_view name, const zonecraft::ZonecraftLoader* loaderID) const;
    void removeSelf();

    const Handle<Group> layer;
    // The groups in `layer`, from the back to the front. The first three hold what lies behind each document's
    // road, the roads and the rest.
    const Handle<Group> behind;
    const Handle<Group> grounds;
    const Handle<Group> front;
    const Handle<Group> balloons;

    std::vector<Stretch> loaders;
    std::vector<Handle<zonecraft::ZCSprite>> allSprites;
    std::vector<Handle<zonecraft::ZCSprite>> canExplodeBalloons;
    Handle<zonecraft::ZCSprite> carPosMark;
    int carPosMarkIndex = 0;  ///< from 1, in the group that its document puts it in
    Handle<zonecraft::ZCSprite> endPosMark;
    Boundary boundary;

private:
    explicit RoadLevel(Group& parent);

    /// Loads a document at the end of the road. Its nodes stay in its own layer, where it can find them.
    const Stretch& append(const zonecraft::Level& levels, const std::string& document);
    void takeNodes(const Stretch& stretch);
};

/// One of the brick layouts, without physics, in `parent`.
std::unique_ptr<zonecraft::LoadedLevel> loadBricksLayout(App& app, Group& parent, int layoutId);

}  // namespace tw::front
