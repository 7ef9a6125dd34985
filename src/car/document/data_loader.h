#pragma once

#include "car/views/car_group.h"
#include "runtime/io/files.h"

namespace tw::inline frame {
class App;
}

namespace tw::car {

enum class LoadType {
    Edit,    ///< wheels and stickers are `OutlineGroup`s with their outlines hidden
    Save,    ///< everything is a thumbnail
    Course,  ///< wheels and stickers are plain pictures
};

/// Rebuilds a car of any grid version on this screen's editor grid, in front of `parent`'s children. A part without
/// a picture is left out.
CarGroup& load(App& app, Group& parent, const CarDocument& document, LoadType type = LoadType::Edit);
/// Fails, and makes nothing, for a document that cannot be read.
Result<Handle<CarGroup>> load(App& app, Group& parent, const FilePath& file, LoadType type = LoadType::Edit);

}  // namespace tw::car
