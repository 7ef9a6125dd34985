#pragma once

#include <array>
#include <string>

#include "frame/app.h"
#include "frame/scenes/my_scene.h"
#include "roles/skeleton_paths.h"
#include "roles/slot_settings.h"

namespace tw::lab {

/// A skeleton whose "material" slots are cut out of paper.
struct CutFigure {
    const char* course;
    const char* member;

    std::string path() const { return fmt::format("{}/{}", course, member); }
    roles::SkeletonPaths paths() const { return roles::SkeletonPaths::ofName(path()).value(); }
};

inline constexpr CutFigure penguin{"penguins", "course_penguin"};
inline constexpr std::array figures{penguin};

/// The slots of a figure that are marked "material".
roles::SlotSettings::Entries materialsOf(App& app, const roles::SkeletonPaths& paths);

/// A table two screens wide: the figure's on the left, where it starts, and the cutting's on the right.
class CutTable : public Group {
public:
    CutTable(Parent parent, MyScene& scene);

    /// Takes a piece from the stage, and lets it glide over to the left screen.
    void throwLeft(DisplayObject& piece);
    void slideToCutting() { slideTo(-scene_.app.screen.RW); }
    void slideBack(Callback onComplete = {}) { slideTo(0, std::move(onComplete)); }

private:
    void slideTo(double x, Callback onComplete = {});

    MyScene& scene_;
};

}  // namespace tw::lab
