#pragma once

#include <optional>
#include <vector>

#include "ui/direction.h"

namespace tw::ui {

/// The margins of the grid area inside a paged view, and the size of its cells.
struct Paddings {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    std::optional<double> cellW;  ///< default: the area divided evenly
    std::optional<double> cellH;
};

/// The grid area of the first page, in the view's own centred coordinates.
struct Boundary : Bounds {
    double paddingX = 0;  ///< from the area's edge to the first column
    double paddingY = 0;  ///< from the area's edge to the first row
};

/// Where the cells of a paged view lie. Cells count from 1, row by row and page after page.
class PageGrid {
public:
    PageGrid(Size page, int rows, int columns, const Paddings& paddings, Direction direction);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellsPerPage() const { return rows_ * columns_; }
    Direction direction() const { return direction_; }
    const Boundary& boundary() const { return boundary_; }

    int pageOf(int cellId) const { return (cellId - 1) / cellsPerPage() + 1; }
    int pagesFor(int records) const { return (records + cellsPerPage() - 1) / cellsPerPage(); }
    Vec2 centerOf(int cellId) const;

    /// Where along the axis the layout rests while it shows that page.
    double offsetOf(int page) const { return (1 - page) * pageStep_; }
    /// The page to snap to when a drag of length `dragged` has left the layout at `offset`.
    int pageAfterDrag(double offset, double dragged, int pages) const;

private:
    int rows_;
    int columns_;
    Direction direction_;
    double pageStep_;
    Size cell_;
    double gap_ = 0;
    Boundary boundary_;
};

}  // namespace tw::ui
