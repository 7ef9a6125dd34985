/*
 * Works out where a document's parts go on the board. DocumentGrid reads the stored cells,
 * numbered or half, and finds the one in their middle. Overlay compares that cell with the board
 * cell at the same spot and keeps the difference as one offset for all bricks. Wheels and stickers
 * have no such offset: they are scaled about a reference brick that has already been moved. The
 * overlay must therefore exist before the reference, and the reference before the parts.
 */
#include "car/document/board_layout.h"

#include "car/document/compatibility.h"
#include "car/grids/base_grid.h"

namespace tw::car {

namespace {

constexpr Size oldCanvas{2048, 1536};
constexpr int oldMarginCells = 10;
constexpr double version3GridScale = 2.5;

/// The grid that a document was made on, of either kind.
class DocumentGrid {
public:
    // The half-cell grid is built in either case but is read only when numbered_ is empty. A 3.0
    // document gets the fixed scale even if it names another.
    DocumentGrid(const CarDocument& document, const Board& board)
        : numbered_(numberedGridOf(document, board)),
          halves_(document.gridOrigin, halfCellOf(board.baseCell, document.gridVersion == GridVersion::V3
                                                                      ? version3GridScale
                                                                      : document.gridScale.value_or(board.gridScale))) {
    }

    Size cell() const { return numbered_ ? numbered_->cell() : halves_.cell(); }

    GridId indexOf(const StoredCell& cell) const {
        // std::get throws if the cell is of the other kind, so the stored cells must match the
        // document's version. parseCell sees to that.
        return numbered_ ? numbered_->getIndexInId(std::get<int>(cell)) : std::get<GridId>(cell);
    }

    /// The cell in the middle of the parts. Absent when none has a cell.
    std::optional<GridCell> findGridCenter(const std::vector<PartRecord>& parts) const {
        std::vector<GridId> cells;
        for (const PartRecord& part : parts) {
            if (part.gridId) cells.push_back(indexOf(*part.gridId));
        }
        if (cells.empty()) return std::nullopt;

        // On a numbered grid it lies between the first and the last cell in reading order, not amid their box.
        auto [first, last] = std::ranges::minmax(cells);
        // Half cells take the middle of the whole box. For cells (2,5), (3,1) and (4,7), a
        // numbered grid gives (3,6), but here the columns run from 1 to 7 and give (3,4). first
        // and last are copies, so changing them leaves the cells alone.
        if (!numbered_) {
            first.column = std::ranges::min(cells, {}, &GridId::column).column;
            last.column = std::ranges::max(cells, {}, &GridId::column).column;
        }
        const GridId middle{(first.row + last.row) / 2, (first.column + last.column) / 2};
        if (!numbered_) return GridCell{middle, halves_.getGridPostionInIndex(middle)};
        const auto cell = numbered_->gridInIndex(middle);
        return cell ? std::optional(GridCell{middle, cell->center}) : std::nullopt;
    }

private:
    std::optional<Grids> numbered_;
    BaseGrid halves_;
};

/// The document's grid laid over the board's.
class Overlay {
public:
    // Numbered documents count whole cells, so the current grid is given cells of two halves. One
    // step in the old grid then matches one step in the current one, and a plain offset can be
    // added.
    Overlay(const CarDocument& document, const Board& board)
        : old_(document, board),
          current_(board.origin, board.halfCell() * (hasNumberedCells(document.gridVersion) ? 2 : 1)) {
        if (const auto middle = old_.findGridCenter(document.children)) {
            // If the old middle is (3,4) and the board has cell (6,8) at that point, the offset is
            // (3,4), and a brick from (2,5) goes to (5,9). Without a middle the offset stays zero.
            offset_ = current_.getIndexInPostion(middle->center) - middle->id;
        }
    }

    double zoom() const { return current_.gridW() / old_.cell().width; }
    GridId cellAt(Vec2 bottomLeft) { return current_.gridInsideCorner(bottomLeft).id; }

    /// Where the bottom-left corner of a brick that `isOnGrid` goes.
    Vec2 cornerOf(const PartRecord& brick) const {
        if (offset_ == GridId{}) return brick.position;
        const Vec2 center = current_.getGridPostionInIndex(old_.indexOf(*brick.gridId) + offset_);
        // The grid gives a cell's centre. Y grows downwards, so the bottom-left corner is half a
        // cell to the left and half a cell further down.
        return center + Vec2{-current_.gridW() / 2, current_.gridH() / 2};
    }

private:
    DocumentGrid old_;
    BaseGrid current_;
    GridId offset_;
};

/// One point of the car, as the document has it and as it comes to lie.
struct Reference {
    Vec2 stored;
    Vec2 placed;
};

// Takes the first brick on the grid. In version 1.0 the stored point is the brick's centre, so the
// placed corner is moved to the centre as well, and a brick of unknown size is passed over for the
// next. If none is found, both points are zero and the other parts are merely scaled about the
// origin.
Reference findReference(const std::vector<PartRecord>& parts, GridVersion version, const Overlay& overlay,
                        const BrickSizer& sizeOf) {
    for (const PartRecord& part : parts) {
        if (!part.isOnGrid()) continue;
        if (version != GridVersion::V1) return {part.position, overlay.cornerOf(part)};
        if (const auto size = sizeOf(part.name)) {
            return {part.position, overlay.cornerOf(part) + Vec2{size->width / 2, -size->height / 2}};
        }
    }
    return {};
}

}  // namespace

std::optional<Grids> numberedGridOf(const CarDocument& document, const Board& board) {
    if (!hasNumberedCells(document.gridVersion)) return std::nullopt;
    Size cell = board.baseCell * document.gridScale.value_or(board.gridScale);
    if (document.gridVersion == GridVersion::V2) cell = rounded(cell);
    // The margin of ten cells lies on every side. With a cell of 50 x 50 the bounds are -500,
    // -500, 2548 and 2036. The stored numbers refer to this exact grid, so a change to the margin,
    // the canvas or the rounding would move old cars' bricks.
    const Size margin = cell * oldMarginCells;
    return Grids({-margin.width, -margin.height, oldCanvas.width + margin.width, oldCanvas.height + margin.height},
                 cell);
}

std::vector<PlacedPart> layOutOnBoard(const CarDocument& document, const Board& board, const BrickSizer& sizeOf) {
    // The overlay uses the document's own list, before old parts are dropped, so a part that no
    // longer exists still counts towards the middle.
    Overlay overlay(document, board);
    const auto parts =
        document.gridVersion == GridVersion::V1 ? compatibleWithOlderVersion(document.children) : document.children;
    const Reference reference = findReference(parts, document.gridVersion, overlay, sizeOf);

    std::vector<PlacedPart> layout;
    for (const PartRecord& part : parts) {
        PlacedPart placed{.name = part.name, .blockType = part.blockType};
        if (part.blockType != BlockType::Block) {
            // With a reference stored at (100,100) and placed at (300,200), and a zoom of 1.5, a
            // wheel at (140,80) goes to (360,170).
            placed.position = reference.placed + (part.position - reference.stored) * overlay.zoom();
            placed.scale = part.scale * overlay.zoom();
        } else if (part.isOnGrid()) {
            placed.position = overlay.cornerOf(part);
        } else {
            continue;
        }
        // The stored cell only tells that the part has one. Its id is found afresh from the new
        // position, since the old id belongs to the old grid.
        if (part.gridId) placed.gridId = overlay.cellAt(placed.position);
        layout.push_back(std::move(placed));
    }
    return layout;
}

}  // namespace tw::car
