/*
 * Turns a skeleton's name or path into a skeleton on the screen. Two ways in give it a new
 * creator, which the caller has to start, and createIn() uses one that exists. All of them settle
 * the paths before anything is made and then share load().
 */
#include "roles/spine_loader.h"

#include "roles/slot_dresser.h"

namespace tw::roles::SpineLoader {
namespace {

SpineObject& load(App& app, SpineCreator& creator, const SkeletonPaths& paths) {
    SpineObject& spine = creator.createSpineCustom(paths.roleJsonFile(), formDresser(app, paths));
    spine.currentRoleName = paths.roleName;
    return spine;
}

Manager loadWithCreator(App& app, Group& parent, const SkeletonPaths& paths) {
    auto& creator = parent.add<SpineCreator>(app);
    try {
        return {creator, load(app, creator, paths)};
    } catch (const Error&) {
        // createSpineCustom() takes away its own skeleton on failure, but the creator was added
        // here and would stay behind in the parent.
        creator.removeSelf();
        throw;
    }
}

}  // namespace

void Manager::clear() const {
    if (creator) creator->removeSelf();
}

Manager create(App& app, Group& parent, std::string_view name) {
    return loadWithCreator(app, parent, SkeletonPaths::ofName(name).value());
}

Manager createCustomSpine(App& app, Group& parent, std::string_view path, std::string_view basePath) {
    return loadWithCreator(app, parent, SkeletonPaths::custom(path, basePath).value());
}

SpineObject& createIn(App& app, SpineCreator& creator, std::string_view name) {
    return load(app, creator, SkeletonPaths::ofName(name).value());
}

}  // namespace tw::roles::SpineLoader
