#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/polygons/polygon.h"
#include "runtime/base/result.h"
#include "runtime/render/image_sheet.h"

namespace tw::inline frame {
class App;
}

// Where outlines come from. All are centred on their picture, and in content units.

namespace tw::graphics {

struct Outline {
    Points points;
    Size size;  ///< of the picture, as registered
};

struct SheetFrame {
    std::shared_ptr<const ImageSheet> sheet;
    int number;

    Size size() const { return sheet->frameSize(number); }
};

/// By the sheet's path without ".png", a slash, and the frame's name. One that does not exist throws.
SheetFrame findFrame(App& app, const std::string& framePath);

/// Clockwise from the top left.
Points centeredRectangle(Size size, double scale = 1);

/// Traced round the opaque pixels of a registered image; an unregistered one throws. An image that cannot be traced
/// falls back on its path file, and failing that on its unscaled box.
Outline genOutlineByImage(App& app, const std::string& filePath, double coarseness, double scale = 1);
/// The same for a frame of a sheet.
Outline genOutlineBySprite(App& app, const std::string& framePath, double coarseness, double scale = 1);
/// Sampled from a path file. One that is missing or malformed throws.
Points genOutlineByPSD(App& app, const std::string& dataFilePath, double scale = 1);

/// The path file that stands in for an image's own outline.
std::string pathFileOf(std::string_view imagePath);
/// A path file's text: a closed curve of knots, each an anchor with its outgoing and its incoming handle.
Result<Points> samplePathFile(std::string_view json, double scale = 1);
/// An offset file's text: "0,0;5,0;5,5|7,7;9,7;9,9" holds two triangles.
std::vector<Points> parseOffsetFile(std::string_view text, double scale = 1);

}  // namespace tw::graphics
