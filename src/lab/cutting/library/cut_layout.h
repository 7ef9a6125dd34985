#pragma once

#include <string>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/base/result.h"
#include "runtime/io/files.h"

namespace tw::lab {

struct PieceLayout {
    std::string imageName;  ///< also the name of its slot in the figure
    Vec2 position;          ///< on its material
    double rotation = 0;
};

/// One sheet of paper, and the pieces on it in the order of cutting.
struct MaterialLayout {
    std::string name;  ///< of its picture among the materials
    Vec2 position;
    Vec2 tiedInfo;  ///< how far its pieces fly, unless they have a way of their own
    std::vector<PieceLayout> pieces;
};

/// `{"materials": [{"name", "x", "y", "fly": {"x", "y"}, "pieces": [{"name", "x", "y", "rotation"}]}]}`
Result<std::vector<MaterialLayout>> readCutLayout(const Files& files, const FilePath& file);

}  // namespace tw::lab
