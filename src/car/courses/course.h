#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/random.h"

namespace tw::car {

/// A template car for the child to rebuild, or the free build.
struct Course {
    static constexpr std::string_view FREE = "free";

    std::string key;  ///< the course's name, and that of its folder (see `CarFolder::course`)
    int id = 0;       ///< sorts the courses
    bool lock = false;
    bool hint = true;  ///< whether a dragged part's place shows its outline
    std::string name;  ///< for display

    // Settings for a course with roles, which no preset course is.
    std::optional<bool> cutOnStart;
    int count = 0;
    int roleLimit = 0;
    std::vector<double> scale;

    void resetCount() { count = 0; }
    /// Answers whether that has filled the course.
    bool countAdd();
    void countSub();
    int getRoleCount() const { return count; }
    std::optional<double> getRoleRandomScale(Random& random) const;
};

/// The stored count of the course builds that have been begun. The first opens the free build.
inline constexpr std::string_view courseBuildRecord = "course_build_record";

/// Every course by rising id, so the free build comes first.
std::span<const Course> allCourses();
/// The preset courses: all but the free build.
inline std::span<const Course> courseInfo() {
    return allCourses().subspan(1);
}
/// Null for an unknown name.
const Course* findCourse(std::string_view courseName);

/// The driving game of a course. No preset course has one.
std::optional<std::string_view> getGameName(std::string_view courseName);

}  // namespace tw::car
