#pragma once

#include <string_view>

#include "roles/skeleton_paths.h"
#include "roles/spine_creator.h"

/// Loads skeletons by their short names; see `SkeletonPaths::ofName`. A name that is refused, a missing skeleton and
/// an unregistered picture all throw an `Error`, and leave nothing behind.
namespace tw::roles::SpineLoader {

/// A skeleton with a creator of its own, which has not been started.
struct Manager {
    Handle<SpineCreator> creator;
    Handle<SpineObject> role;

    void clear() const;
};

Manager create(App& app, Group& parent, std::string_view name);
Manager createCustomSpine(App& app, Group& parent, std::string_view path, std::string_view basePath = skeletonBase);

/// Into a creator that the caller runs already.
SpineObject& createIn(App& app, SpineCreator& creator, std::string_view name);

}  // namespace tw::roles::SpineLoader
