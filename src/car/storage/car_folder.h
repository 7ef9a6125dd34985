#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/io/files.h"

namespace tw::car {

/// Where the files of one car lie.
struct CarFolder {
    /// "data/" and the car's id, in the documents. Throws unless the id is a plain name.
    static CarFolder saved(std::string_view id);
    /// A course's template, in the resources.
    static CarFolder course(std::string_view courseName);

    FilePath document() const { return path / "data.json"; }
    FilePath record() const { return path / "record.json"; }
    FilePath thumb() const { return path / "thumb.png"; }
    FilePath body() const { return path / "body.png"; }

    FilePath path;
};

/// "data", which holds a folder for each saved car.
FilePath savedCarsFolder();

/// The id of a car saved on this device: the time of its saving in seconds, "-" and a uuid. A downloaded car's is not.
bool isLocalCarId(std::string_view id);

/// The id in "data/ID", "data/ID/" or "data/ID/data.json". Absent for any other path, and unless it is a plain name.
std::optional<std::string> carIdIn(std::string_view path);

}  // namespace tw::car
