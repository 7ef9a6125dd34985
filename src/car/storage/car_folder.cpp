/*
 * Turns car ids and course names into folders, and paths back into car ids. An id has to pass
 * isPlainName in both directions, so it stays a single folder name below the prefix.
 */
#include "car/storage/car_folder.h"

#include <algorithm>

#include "frame/text/ids.h"

namespace tw::car {

namespace {

constexpr std::string_view savedCarsPrefix = "data/";

}  // namespace

FilePath savedCarsFolder() {
    return {savedCarsPrefix.substr(0, savedCarsPrefix.size() - 1), Directory::Documents};
}

bool isLocalCarId(std::string_view id) {
    const size_t dash = id.find('-');
    // A dash in first place is ruled out here because all_of accepts an empty range. Only the
    // first dash separates; the uuid may hold more.
    return dash != 0 && dash != std::string_view::npos &&
           std::all_of(id.begin(), id.begin() + dash, [](char c) { return c >= '0' && c <= '9'; }) &&
           isUuid(id.substr(dash + 1));
}

CarFolder CarFolder::saved(std::string_view id) {
    require(isPlainName(id), "\"{}\" cannot name a car's folder", id);
    return {FilePath(std::string(savedCarsPrefix).append(id), Directory::Documents)};
}

CarFolder CarFolder::course(std::string_view courseName) {
    return {FilePath("assets/course") / courseName};
}

std::optional<std::string> carIdIn(std::string_view path) {
    if (!path.starts_with(savedCarsPrefix)) return std::nullopt;
    path.remove_prefix(savedCarsPrefix.size());

    const std::string_view id = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(id.size());
    // For "data/42/data.json" the id is "42" and the rest "/data.json"; "data/42/thumb.png" gives
    // nothing.
    if (!isPlainName(id) || !(rest.empty() || rest == "/" || rest == "/data.json")) return std::nullopt;
    return std::string(id);
}

}  // namespace tw::car
