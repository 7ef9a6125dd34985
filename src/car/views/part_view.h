#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/grids/grid_id.h"
#include "car/parts/brick_shape.h"
#include "car/parts/part_name.h"
#include "runtime/display/group.h"

namespace tw::inline runtime {
class Shape;
class Texture;
}  // namespace tw::inline runtime

namespace tw::car {

struct PartPicture {
    std::shared_ptr<Texture> texture;  ///< null for a plain rectangle
    Size size;                         ///< content units
};

/// A part as it was when the current drag or slider touch began.
struct OperationMove {
    double x = 0;
    double y = 0;
    double sx = 1;
    double sy = 1;
    int order = 1;  ///< its place in its group, from 1
    int currentOrder = 1;
};

/// One part of a car on the screen. What only one screen knows about a part belongs in an `Attachment`.
class PartView : public Group {
public:
    /// The picture, centred on the view's position.
    PartView(Parent parent, std::string name, const PartPicture& picture);
    /// The picture as a brick, whose position is its bottom-left corner. `seam` is how far its body reaches under
    /// its studs, so that no gap shows between the two.
    PartView(Parent parent, std::string name, const PartPicture& picture, const BrickShape& brick, double seam);

    /// What shows the picture: for tinting it, and for tracing it.
    Shape& image() const { return *image_; }
    bool isBrick() const { return blockType == BlockType::Block; }

    std::string name;
    BlockType blockType;           ///< that of the name, unless a document says otherwise
    std::optional<GridId> gridId;  ///< of a brick: the cell just inside its bottom-left corner
    bool isTooSmall = false;       ///< is dragged beside the finger, not under it
    bool isNewest = false;         ///< a wheel that snaps by the middle of its lower edge, not by its centre
    /// Of a wheel out of a component: its rolling radius over the usual one.
    std::optional<double> wheelPhysicScale;

    /// Its number in the build record. Absent until it is first recorded.
    std::optional<int> operationId;
    bool isRecordedAsDeleted = false;
    OperationMove operationMove;

private:
    Shape* image_;
};

/// The parts among a group's children, back to front.
inline std::vector<PartView*> partsOf(const Group& group) {
    return group.childrenOf<PartView>();
}

/// Those of them that are equipment.
std::vector<PartView*> findOutEquips(const Group& carBody);

}  // namespace tw::car
