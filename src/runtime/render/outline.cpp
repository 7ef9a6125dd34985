#include "runtime/render/outline.h"

#include <algorithm>
#include <optional>
#include <span>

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

bool isSolid(const Bitmap& bitmap, Cell cell) {
    return bitmap.contains(cell.x, cell.y) && bitmap.at(cell.x, cell.y).a >= solidAlpha;
}

/// Clears the patch around `seed`, and answers its area.
int erasePatch(Bitmap& bitmap, Cell seed) {
    int area = 0;
    std::vector<Cell> open{seed};
    bitmap.at(seed.x, seed.y) = {};
    for (; !open.empty(); ++area) {
        const Cell cell = open.back();
        open.pop_back();
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell next = cell + step;
            if (!isSolid(bitmap, next)) continue;
            bitmap.at(next.x, next.y) = {};
            open.push_back(next);
        }
    }
    return area;
}

/// Its first pixel in reading order.
std::optional<Cell> findLargestPatch(Bitmap bitmap) {
    std::optional<Cell> largest;
    int largestArea = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const int area = isSolid(bitmap, {x, y}) ? erasePatch(bitmap, {x, y}) : 0;
            if (area <= largestArea) continue;
            largest = {x, y};
            largestArea = area;
        }
    }
    return largest;
}

/// Walks between the pixels with the patch on its right hand, noting every turn.
Ring walkAround(const Bitmap& bitmap, Cell start) {
    Ring ring;
    Cell corner = start;
    Cell heading{1, 0};
    const auto isSolidAhead = [&](Cell side) {
        const Cell diagonal = heading + side;
        return isSolid(bitmap, corner + Cell{std::min(diagonal.x, 0), std::min(diagonal.y, 0)});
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
    const auto start = findLargestPatch(bitmap);
    if (!start) return {};

    // The first point always stays, so it had better be a true corner.
    Ring exact = walkAround(bitmap, *start);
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
