/*
 * Loads levels and puts objects into the layer of a named sprite.
 */
#include "roles/level_roles.h"

namespace tw::roles {

std::unique_ptr<zonecraft::LoadedLevel> loadLevel(App& app, const std::string& levelDir, const std::string& levelName) {
    const zonecraft::Level front(app);
    front.setLevelPath(levelDir);
    return front.loadLevel(levelName, {.isPhysics = true});
}

void addToLevel(const std::string& name, DisplayObject& object, const zonecraft::LoadedLevel& level) {
    const DisplayObject* sprite = level.spriteWithUniqueName(name);
    require(sprite, "the level {} has no sprite \"{}\"", level.levelName, name);
    Group& layer = *sprite->parent();
    object.setPosition(sprite->position());
    layer.insert(object);  // first, in case it lay below the sprite in this very layer
    // The index is looked up only now: from object, a, sprite the line above makes a, sprite,
    // object, and inserting at 1 gives a, object, sprite.
    layer.insert(*layer.indexOf(*sprite), object);
}

}  // namespace tw::roles
