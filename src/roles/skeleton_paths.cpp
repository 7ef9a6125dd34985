/*
 * Turns a skeleton's name into its folder, its form and the course and role it belongs to.
 * `ofName` tries the markers in a fixed order and hands the rest of the name to a helper. A
 * successful result has passed through `custom`, which checks the path before building the folder.
 * Failures travel up unchanged.
 */
#include "roles/skeleton_paths.h"

#include <algorithm>
#include <optional>

#include "runtime/base/text.h"
#include "runtime/io/files.h"

namespace tw::roles {
namespace {

constexpr size_t none = std::string_view::npos;

// Finds the marker anywhere in the name, not just at the front, and gives what follows its first
// occurrence.
std::optional<std::string_view> after(std::string_view marker, std::string_view name) {
    const size_t at = name.find(marker);
    return at == none ? std::nullopt : std::optional(name.substr(at + marker.size()));
}

Result<SkeletonPaths> ofRole(SkeletonForm form, std::string_view course, std::string_view role) {
    auto paths = SkeletonPaths::custom(fmt::format("{}/{}", course, role));
    if (!paths) return paths;
    paths->form = form;
    paths->courseType = course;
    paths->roleName = role;
    return paths;
}

/// From "course/role".
Result<SkeletonPaths> ofRole(SkeletonForm form, std::string_view path) {
    // The last slash splits, so "a/b/c" gives the course "a/b" and the role "c".
    const size_t slash = path.rfind('/');
    if (slash == none) return failure("the skeleton name \"{}\" has no course", path);
    return ofRole(form, path.substr(0, slash), path.substr(slash + 1));
}

/// From a folder "course_role_id"; the role may hold underscores of its own.
Result<SkeletonPaths> ofDocument(std::string_view name, std::string_view folder) {
    // For "car_big_dog_17" `courseEnd` is 3 and `roleEnd` ends at 11, the last underscore with a
    // letter or digit behind it, so the role is "big_dog".
    const size_t courseEnd = std::ranges::find_if_not(folder, isLetterOrDigit) - folder.begin();
    size_t roleEnd = none;
    for (size_t i = courseEnd + 1; i + 1 < folder.size(); ++i) {
        if (folder[i] == '_' && isLetterOrDigit(folder[i + 1])) roleEnd = i;
    }
    // A found `roleEnd` proves that `courseEnd` lies inside the folder, so it must be tested
    // first. The whole name is checked too, because it becomes `documentPath`.
    if (roleEnd == none || folder[courseEnd] != '_' || !isSafeRelativePath(name)) {
        return failure("\"{}\" names no skeleton document", name);
    }
    auto paths = ofRole(SkeletonForm::Document, folder.substr(0, courseEnd),
                        folder.substr(courseEnd + 1, roleEnd - courseEnd - 1));
    if (paths) paths->documentPath = name;
    return paths;
}

}  // namespace

Result<SkeletonPaths> SkeletonPaths::ofName(std::string_view name) {
    if (const auto folder = after("data/", name)) return ofDocument(name, *folder);
    if (const auto path = after("outline/", name)) return ofRole(SkeletonForm::Outline, *path);
    if (const auto path = after("thumb/", name)) return ofRole(SkeletonForm::Thumbnail, *path);
    if (const auto path = after("select/", name)) return ofRole(SkeletonForm::Select, *path);
    return name.find('/') == none ? custom(name) : ofRole(SkeletonForm::Resource, name);
}

Result<SkeletonPaths> SkeletonPaths::custom(std::string_view path, std::string_view basePath) {
    if (!isSafeRelativePath(path)) return failure("\"{}\" is not the name of a skeleton", path);
    return SkeletonPaths{.folder = fmt::format("{}{}", basePath, path)};
}

}  // namespace tw::roles
