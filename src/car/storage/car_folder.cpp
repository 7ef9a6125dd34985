#include "car/storage/car_folder.h"

namespace tw::car {

namespace {

constexpr std::string_view savedCarsFolder = "data/";

}  // namespace

CarFolder CarFolder::saved(std::string_view id) {
    require(isPlainName(id), "\"{}\" cannot name a car's folder", id);
    return {FilePath(std::string(savedCarsFolder).append(id), Directory::Documents)};
}

CarFolder CarFolder::course(std::string_view courseName) {
    return {FilePath("assets/course") / courseName};
}

std::optional<std::string> carIdIn(std::string_view path) {
    if (!path.starts_with(savedCarsFolder)) return std::nullopt;
    path.remove_prefix(savedCarsFolder.size());

    const std::string_view id = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(id.size());
    if (!isPlainName(id) || !(rest.empty() || rest == "/" || rest == "/data.json")) return std::nullopt;
    return std::string(id);
}

}  // namespace tw::car
