#pragma once

#include <string>
#include <vector>

namespace tw::baker {

struct PngFile {
    std::string path;
    int width = 0;
    int height = 0;
};

/// Draws an SVG document into each file, stretched to that file's size. Throws std::runtime_error with the reason.
void rasterise(const std::string& document, const std::vector<PngFile>& files);

}  // namespace tw::baker
