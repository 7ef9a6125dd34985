#pragma once

#include <string>
#include <string_view>

#include "runtime/base/result.h"

namespace tw::roles {

inline constexpr std::string_view skeletonBase = "assets/spine/shape/";
inline constexpr std::string_view maskBase = "assets/spine/shape_ext/";
inline constexpr std::string_view spriteBase = "assets/spine/shape_sprites/";

/// How a skeleton's slots are drawn.
enum class SkeletonForm {
    Document,   ///< with shadows, and with the child's own pictures from the documents directory
    Outline,    ///< tinted outlines of the movable slots
    Thumbnail,  ///< frames of a sheet, with shadows
    Select,
    Resource,
    Custom,
};

/// Where a skeleton and its pictures lie.
struct SkeletonPaths {
    SkeletonForm form = SkeletonForm::Custom;
    std::string folder;  ///< holds "export" and "images"
    std::string courseType;
    std::string roleName;
    std::string documentPath;

    /// From the form of a short name: "airscrew1", "light/green", "thumb/dog/poodle"...
    /// Names can come with a downloaded car, so one that would leave the skeletons' folder is a failure.
    static Result<SkeletonPaths> ofName(std::string_view name);
    static Result<SkeletonPaths> custom(std::string_view path, std::string_view basePath = skeletonBase);

    std::string roleJsonFile() const { return exportPath() + "skeleton.json"; }
    std::string exportPath() const { return folder + "/export/"; }
    std::string imagePath() const { return folder + "/images/"; }
    std::string outlinePath() const { return under(maskBase) + "outlines/"; }
    std::string outlinePath2() const { return under(maskBase) + "outlines2/"; }
    std::string maskPath() const { return under(maskBase) + "masks/"; }
    std::string thumbPath() const { return under(spriteBase) + "thumb/" + roleName + ".png"; }
    std::string spriteShadowPath() const { return under(spriteBase) + "shadows/" + roleName + ".png"; }
    static std::string materialPath() { return std::string(skeletonBase) + "material/"; }
    std::string layoutJsonFile() const { return materialPath() + "export/" + roleName + ".json"; }

private:
    std::string under(std::string_view base) const { return fmt::format("{}{}/{}/", base, courseType, roleName); }
};

}  // namespace tw::roles
