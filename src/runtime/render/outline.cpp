#include "runtime/render/outline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw::inline runtime {
namespace {

constexpr int solidAlpha = 128;
/// How far apart the ring keeps where it would touch itself, in pixels.
constexpr double pinchGap = 0.25;

using Ring = std::vector<Vec2>;

/// A pixel, the corner at its top left, or a step between two.
struct Cell {
    int x = 0;
    int y = 0;

    Cell turnedRight() const { return {-y, x}; }
    Cell turnedLeft() const { return {y, -x}; }
    Vec2 point() const { return {static_cast<double>(x), static_cast<double>(y)}; }

    friend Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend bool operator==(Cell, Cell) = default;
};

/// Which pixels are solid, with a clear one all round, so that a look just past an edge needs no check.
class Solids {
public:
    explicit Solids(const Bitmap& bitmap)
        : width_(bitmap.width() + 2), solid_(static_cast<size_t>(width_) * (bitmap.height() + 2), 0) {
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) solid_[indexOf({x, y})] = bitmap.at(x, y).a >= solidAlpha;
        }
    }

    /// From -1 to the width or height.
    bool operator[](Cell cell) const { return solid_[indexOf(cell)]; }

    /// Clears the patch around `seed`, and answers its area. Row by row, as the pixels lie in memory.
    int erasePatch(Cell seed) {
        int area = 0;
        std::vector<Cell> open{seed};
        while (!open.empty()) {
            const Cell from = open.back();
            open.pop_back();
            if (!(*this)[from]) continue;
            int left = from.x;
            int right = from.x;
            while ((*this)[{left - 1, from.y}]) --left;
            while ((*this)[{right + 1, from.y}]) ++right;
            std::fill(&solid_[indexOf({left, from.y})], &solid_[indexOf({right, from.y})] + 1, 0);
            area += right - left + 1;
            // One seed for each run of solid pixels that touches this one from above or below.
            for (const int y : {from.y - 1, from.y + 1}) {
                for (int x = left; x <= right; ++x) {
                    if ((*this)[{x, y}] && !(x > left && (*this)[{x - 1, y}])) open.push_back({x, y});
                }
            }
        }
        return area;
    }

private:
    size_t indexOf(Cell cell) const {
        return static_cast<size_t>(cell.y + 1) * width_ + static_cast<size_t>(cell.x + 1);
    }

    int width_;
    /// A megabyte or more for a road block, traced on a thread aside, and copied once: from that thread's arena it
    /// would stay there once freed.
    std::vector<uint8_t, PageAllocator<uint8_t>> solid_;
};

/// Its first pixel in reading order.
std::optional<Cell> findLargestPatch(Solids solids, PixelSize size) {
    std::optional<Cell> largest;
    int largestArea = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int area = solids[{x, y}] ? solids.erasePatch({x, y}) : 0;
            if (area <= largestArea) continue;
            largest = {x, y};
            largestArea = area;
        }
    }
    return largest;
}

/// Walks between the pixels with the patch on its right hand, noting every turn.
Ring walkAround(const Solids& solids, Cell start) {
    Ring ring;
    Cell corner = start;
    Cell heading{1, 0};
    const auto isSolidAhead = [&](Cell side) {
        const Cell diagonal = heading + side;
        return solids[corner + Cell{std::min(diagonal.x, 0), std::min(diagonal.y, 0)}];
    };
    do {
        corner = corner + heading;
        const bool left = isSolidAhead(heading.turnedLeft());
        if (!isSolidAhead(heading.turnedRight())) {
            const Vec2 inwards = heading.turnedRight().point() - heading.point();
            ring.push_back(corner.point() + inwards * (left ? pinchGap : 0));
            heading = heading.turnedRight();
        } else if (left) {
            ring.push_back(corner.point());
            heading = heading.turnedLeft();
        }
    } while (corner != start);
    return ring;
}

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const double share = along == Vec2{} ? 0 : std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0);
    return distance(point, from + along * share);
}

/// Douglas and Peucker's method: keep the point farthest from the chord, and do the same on both sides of it.
/// Appends what is kept of `path`, its last point excepted.
void simplify(std::span<const Vec2> path, double tolerance, Ring& kept) {
    const auto deviation = [&](Vec2 point) { return distanceToSegment(point, path.front(), path.back()); };
    const auto farthest = std::ranges::max_element(path, {}, deviation);
    if (path.size() <= 2 || deviation(*farthest) <= tolerance) {
        kept.push_back(path.front());
        return;
    }
    simplify({path.begin(), farthest + 1}, tolerance, kept);
    simplify({farthest, path.end()}, tolerance, kept);
}

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Bounds::at(a).united(Bounds::at(b)).overlaps(Bounds::at(c).united(Bounds::at(d))) &&
           cross(b - a, c - a) * cross(b - a, d - a) <= 0 && cross(d - c, a - c) * cross(d - c, b - c) <= 0;
}

bool isSimple(const Ring& ring) {
    const size_t count = ring.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 2; j < count - (i == 0 ? 1 : 0); ++j) {
            if (segmentsMeet(ring[i], ring[i + 1], ring[j], ring[(j + 1) % count])) return false;
        }
    }
    return count >= 3;
}

}  // namespace

std::vector<Vec2> traceOutline(const Bitmap& bitmap, double coarseness) {
    const Solids solids(bitmap);
    const auto start = findLargestPatch(solids, bitmap.size());
    if (!start) return {};

    // The first point always stays, so it had better be a true corner.
    Ring exact = walkAround(solids, *start);
    const Vec2 inner = exact[exact.size() / 2];
    std::ranges::rotate(exact, std::ranges::max_element(exact, {}, [&](Vec2 p) { return distance(p, inner); }));
    exact.push_back(exact.front());

    // Cutting corners can flatten a thin shape or make its two sides cross.
    for (double tolerance = std::min<double>(coarseness, bitmap.width()); tolerance > pinchGap; tolerance /= 2) {
        Ring ring;
        simplify(exact, tolerance, ring);
        if (isSimple(ring)) return ring;
    }
    exact.pop_back();
    return exact;
}

std::vector<Vec2> simplifyLine(std::span<const Vec2> line, double tolerance) {
    if (line.size() < 3) return {line.begin(), line.end()};
    Ring kept;
    simplify(line, tolerance, kept);
    kept.push_back(line.back());
    return kept;
}

}  // namespace tw::inline runtime
