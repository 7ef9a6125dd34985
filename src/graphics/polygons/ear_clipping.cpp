/*
 * Triangulates a ring by cutting off one convex corner at a time. The ring is kept as two arrays
 * of neighbour indices, so a cut only relinks two vertices, and a separate list of reflex vertices
 * limits what each ear test must check.
 */
#include "graphics/polygons/ear_clipping.h"

#include <algorithm>

#include "runtime/base/error.h"

namespace tw::graphics {
namespace {

/// The boundary counts as inside.
bool liesIn(Vec2 point, const Triangle& triangle) {
    const auto onSameSide = [point](Vec2 corner, Vec2 a, Vec2 b) {
        return turn(a, b, point) * turn(a, b, corner) >= 0;
    };
    const auto& [p, q, r] = triangle;
    return onSameSide(p, q, r) && onSameSide(q, p, r) && onSameSide(r, p, q);
}

}  // namespace

std::vector<Triangle> clipEars(std::span<const Vec2> ring) {
    const size_t count = ring.size();
    if (count < 3) return {};
    if (count == 3) return {{ring[0], ring[1], ring[2]}};

    std::vector<size_t> previous(count);
    std::vector<size_t> next(count);
    const auto cornerAt = [&](size_t i) { return Triangle{ring[previous[i]], ring[i], ring[next[i]]}; };
    const auto isReflex = [&](size_t i) { return turn(ring[previous[i]], ring[i], ring[next[i]]) < 0; };

    // Only a reflex vertex can poke into an ear, and clipping never makes a new one.
    std::vector<size_t> reflex;
    for (size_t i = 0; i < count; ++i) {
        previous[i] = (i + count - 1) % count;
        next[i] = (i + 1) % count;
        if (isReflex(i)) reflex.push_back(i);
    }
    const auto isEar = [&](size_t i) {
        return !isReflex(i) && std::ranges::none_of(reflex, [&](size_t other) {
            return other != previous[i] && other != i && other != next[i] && liesIn(ring[other], cornerAt(i));
        });
    };

    std::vector<Triangle> triangles;
    size_t current = 0;
    for (size_t remaining = count, skipped = 0; remaining > 3; current = next[current]) {
        if (!isEar(current)) {
            // Counts failures since the last cut, so it throws only once a whole lap has found no
            // ear: with 5 vertices left, on the sixth failure in a row.
            require(++skipped <= remaining, "Cannot triangulate polygon");
            continue;
        }
        triangles.push_back(cornerAt(current));
        next[previous[current]] = next[current];
        previous[next[current]] = previous[current];
        // A vertex that was reflex at the start may have become convex since. Left in the list
        // after its cut, it could still block other ears.
        std::erase(reflex, current);
        --remaining;
        skipped = 0;
    }
    // Three vertices remain, so any of them with its neighbours is the last triangle. A square 0,
    // 1, 2, 3 gives (3, 0, 1) and then (3, 1, 2).
    triangles.push_back(cornerAt(current));
    return triangles;
}

}  // namespace tw::graphics
