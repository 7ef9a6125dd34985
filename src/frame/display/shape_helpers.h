#pragma once

#include <span>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/io/files.h"

namespace tw::inline runtime {
class Graphics;
}

namespace tw::inline frame {

/// The outline of the picture's opaque pixels, from its top left corner.
Result<std::vector<Vec2>> getImgPolygonShape(Graphics& graphics, const FilePath& file);
/// The same from the centre of a picture of that size.
Result<std::vector<Vec2>> getImgEdgeShape(Graphics& graphics, const FilePath& file, Size size);

/// The common centre of mass of the objects' bodies, in the coordinates that the bodies live in.
Vec2 getMassCenter(std::span<DisplayObject* const> members);

}  // namespace tw::inline frame
