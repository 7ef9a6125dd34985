/*
 * Builds the geometry for brush stamps, four vertices and six indices to a square, and adds it to
 * a group in the brush's look. The turn comes from the brush, with following the path taking
 * precedence over a random angle.
 */
#include "graphics/meshes/stamps.h"

#include "frame/math/points.h"

namespace tw::graphics {
namespace {

constexpr Vec2 cornerUvs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
constexpr uint32_t squareIndices[] = {0, 1, 2, 1, 2, 3};

double randomAngle(Random& random) {
    const int degrees = random.integer(-180, 180);
    return degrees + 0.1 * random.integer(0, 10);
}

double angleAlong(std::span<const Vec2> path, size_t index) {
    if (path.size() < 2) return 0;
    // The last point has no successor, so it takes the angle of the final segment: of 5 points,
    // index 4 uses points 3 and 4. The check above keeps `size() - 2` from wrapping round.
    const size_t from = std::min(index, path.size() - 2);
    return angleOf(path[from], path[from + 1]);
}

}  // namespace

StampTurn stampTurnOf(const BaseBrush& brush) {
    if (brush.trackDirection) return StampTurn::AlongPath;
    return brush.randomDirection ? StampTurn::AtRandom : StampTurn::None;
}

Mesh::Options stampSquares(std::span<const Vec2> centers, double side, StampTurn turn, Random& random) {
    Mesh::Options squares;
    for (size_t i = 0; i < centers.size(); ++i) {
        double degrees = 0;
        if (turn == StampTurn::AlongPath) degrees = angleAlong(centers, i);
        if (turn == StampTurn::AtRandom) degrees = randomAngle(random);

        // Must be read before this square's vertices are added. The second square starts at 4, so
        // its indices are 4, 5, 6 and 5, 6, 7.
        const auto first = static_cast<uint32_t>(squares.vertices.size());
        for (const uint32_t index : squareIndices) squares.indices.push_back(first + index);
        for (const Vec2 uv : cornerUvs) {
            squares.vertices.push_back(centers[i] + ((uv - Vec2{0.5, 0.5}) * side).rotated(degrees));
            squares.uvs.push_back(uv);
        }
    }
    return squares;
}

Mesh& addStamps(Group& parent, Mesh::Options squares, const BaseBrush& brush) {
    auto& mesh = parent.add<Mesh>(std::move(squares));
    brush.apply(mesh);
    if (brush.alphaChange) mesh.setAlpha(brush.alphaValue);
    return mesh;
}

}  // namespace tw::graphics
