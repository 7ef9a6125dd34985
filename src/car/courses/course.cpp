/*
 * Builds the course list once, on first use, and answers every lookup from it. The free build goes
 * in first and the presets follow in table order, which is what lets courseInfo() drop the first
 * entry. The list is static and const, so the spans and pointers handed out stay valid.
 */
#include "car/courses/course.h"

#include <algorithm>

#include "frame/math/numbers.h"

namespace tw::car {

namespace {

constexpr int unused = 0;

/// The key of each preset course, at the place of its id.
constexpr int keysById[] = {51, 25, 5,  4,  9,  19, 22, 30, 54, 55, 31, 43, 7,      17, 45, 26, 21, 42, 34, unused,
                            53, 40, 37, 33, 27, 46, 36, 48, 41, 8,  16, 28, 39,     35, 1,  57, 56, 23, 6,  2,
                            38, 3,  12, 13, 29, 10, 49, 24, 47, 18, 52, 44, unused, 15, 50, 32, 11, 58};

std::vector<Course> makeCourses() {
    std::vector<Course> courses{{.key = std::string(Course::FREE), .id = 0, .hint = false}};
    int id = 0;
    for (const int key : keysById) {
        ++id;
        // The id also counts the unused places, so a gap does not shift later courses: key 53,
        // after the gap at 20, gets id 21.
        if (key != unused) courses.push_back({.key = std::to_string(key), .id = id});
    }
    return courses;
}

}  // namespace

bool Course::countAdd() {
    // With a roleLimit of 5, three calls answer false, and the fourth sets count to 5 and answers
    // true.
    ++count;
    const bool isFull = count <= 0 || count >= roleLimit - 1;
    if (isFull) count = roleLimit;
    return isFull;
}

void Course::countSub() {
    count = clamp(count - 1, 0, roleLimit);
}

std::optional<double> Course::getRoleRandomScale(Random& random) const {
    return scale.empty() ? std::nullopt : std::optional(random.pick(scale));
}

std::span<const Course> allCourses() {
    static const std::vector<Course> courses = makeCourses();
    return courses;
}

const Course* findCourse(std::string_view courseName) {
    const auto courses = allCourses();
    const auto course = std::ranges::find(courses, courseName, &Course::key);
    return course == courses.end() ? nullptr : &*course;
}

std::optional<std::string_view> getGameName(std::string_view courseName) {
    constexpr std::string_view car = "car";
    return courseName == car ? std::optional(car) : std::nullopt;
}

}  // namespace tw::car
