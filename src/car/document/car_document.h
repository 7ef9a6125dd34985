#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "car/grids/grid_id.h"
#include "car/parts/part_name.h"
#include "runtime/base/geometry.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"

namespace tw::car {

enum class GridVersion {
    V1,     ///< "1.0": numbered cells, old part names, bricks placed by their centres
    V2,     ///< "2.0": numbered cells
    V3,     ///< "3.0": half cells of a fixed size
    V3_6,   ///< "3.6", which the editor writes
    Other,  ///< read like "3.6"
};

constexpr bool hasNumberedCells(GridVersion version) {
    return version == GridVersion::V1 || version == GridVersion::V2;
}

/// A cell's number where the version `hasNumberedCells`, else its row and column.
using StoredCell = std::variant<int, GridId>;

struct PartRecord {
    std::string name;  ///< a stranger's text: look it up in the catalogue before it becomes a path
    BlockType blockType = BlockType::Block;
    Vec2 position;  ///< the bottom-left corner of a brick that has an `anchor`; else the centre
    Vec2 scale{1, 1};
    double rotation = 0;
    std::optional<Vec2> anchor;
    Size wh;  ///< before scaling; 0 x 0 when the document does not say
    Size contentWH;
    std::optional<StoredCell> gridId;

    bool isOnGrid() const { return blockType == BlockType::Block && gridId; }

    friend bool operator==(const PartRecord&, const PartRecord&) = default;
};

/// The pixels that the car takes in its two pictures, without their borders. Where present, they are 1 or more.
struct ImageSizes {
    std::optional<Size> body;
    std::optional<Size> thumb;

    friend bool operator==(const ImageSizes&, const ImageSizes&) = default;
};

/// A car's "data.json". One that was parsed has at least one part, and only numbers within car_limits.h.
struct CarDocument {
    std::vector<PartRecord> children;  ///< backmost first
    GridVersion gridVersion = GridVersion::V3_6;
    std::optional<double> gridScale;
    Vec2 gridOrigin;
    bool ipadPro = true;  ///< false: positions are design units, not content units
    ImageSizes imageWH;

    friend bool operator==(const CarDocument&, const CarDocument&) = default;
};

/// The version that a document's "_mark" stands for. Null for a document without one.
GridVersion getGridVersion(const Json* mark);

/// Reads every grid version, and is safe for anybody's bytes: a bad part is left out, and a bad document refused.
Result<CarDocument> parseCarDocument(std::string_view text);
Result<CarDocument> readCarDocument(const Files& files, const FilePath& file);

/// Only for a document of the version that the editor writes.
std::string encodeCarDocument(const CarDocument& document);

}  // namespace tw::car
