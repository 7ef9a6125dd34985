#pragma once

#include <string>

#include "graphics/meshes/canvas_utility.h"

// A line of brush stamps all the way round a picture or a path file, as `CanvasUtility` makes it.

namespace tw::graphics {

struct ContourStyle {
    double interpolation = 1;          ///< from stamp to stamp
    const BaseBrush* brush = nullptr;  ///< null for the default dotted-line brush
    double scale = 1;                  ///< of the outline
};

Mesh* createCountourByImage(App& app, const std::string& filePath, double coarseness, const ContourStyle& style);
Mesh* createContourByPSD(App& app, const std::string& dataFilePath, const ContourStyle& style);

Mesh* createDottedContourByImage(App& app, const std::string& filePath, double coarseness, const ContourStyle& style);
Mesh* createDottedContourByPSD(App& app, const std::string& dataFilePath, const ContourStyle& style);
inline constexpr auto& createDottedCountourByImage = createDottedContourByImage;

}  // namespace tw::graphics
