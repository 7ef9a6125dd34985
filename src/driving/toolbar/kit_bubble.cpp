#include "driving/toolbar/kit_bubble.h"

#include <algorithm>
#include <array>

namespace tw::driving {

namespace {

constexpr char picture[] = "/scene/build/ui-kuang3.png";

// The bubble's picture, in shares of its width and height: rounded corners, and between them a lower edge that is the
// same all along but for the pointer in its middle, which hangs below it.
constexpr std::array<double, 6> columns{0, 112.0 / 620, 250.0 / 620, 370.0 / 620, 508.0 / 620, 1};
constexpr size_t pointerLeft = 2;  ///< the columns of the pointer, with its rounded joins to the edge
constexpr size_t pointerRight = 3;
constexpr double edgeBottom = 222.0 / 280;  ///< below it, the picture is clear but for the pointer

// The body is one row of quads over the columns, and the pointer one quad below it, whose lower side leans. The other
// columns go on below the body to the foot of the picture: clear as it is there, the picture drawn smaller still tints
// the pixels just below the edge with its outline.
constexpr size_t bodyTop = 0;
constexpr size_t bodyBottom = columns.size();
constexpr size_t belowBody = 2 * columns.size();
constexpr size_t pointerTop = 3 * columns.size();
constexpr size_t pointerTip = pointerTop + 2;

Mesh::Options bubbleOf(Size size) {
    Mesh::Options options;
    const auto add = [&](double u, double v) {
        options.vertices.push_back({(u - 0.5) * size.width, (v - 0.5) * size.height});
        options.uvs.push_back({u, v});
    };
    const auto quad = [&](uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight) {
        options.indices.insert(options.indices.end(),
                               {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    };
    for (const double v : {0.0, edgeBottom, 1.0}) {
        for (const double u : columns) add(u, v);
    }
    for (uint32_t column = 0; column + 1 < columns.size(); ++column) {
        quad(bodyTop + column, bodyTop + column + 1, bodyBottom + column, bodyBottom + column + 1);
        if (column != pointerLeft) {
            quad(bodyBottom + column, bodyBottom + column + 1, belowBody + column, belowBody + column + 1);
        }
    }
    for (const double v : {edgeBottom, 1.0}) {
        for (const size_t column : {pointerLeft, pointerRight}) add(columns[column], v);
    }
    quad(pointerTop, pointerTop + 1, pointerTip, pointerTip + 1);
    return options;
}

}  // namespace

KitBubble::KitBubble(Group& parent, App& app)
    : size_(app.images.sizeOf(image(picture))),
      whole_(app.images.newImageRect(parent, image(picture))),
      mesh_(parent.add<Mesh>(bubbleOf(size_))) {
    mesh_.setFill(FilePath(image(picture)));
    mesh_.setVisible(false);
}

void KitBubble::pointAt(double offset) {
    const double width = size_.width;
    // The straight part of the edge reaches as far past the pointer on each side, and the pointer's foot stays under
    // the bubble.
    const double slideRoom = (columns[pointerLeft] - columns[1]) * width;
    const double leanRoom = columns[pointerLeft] * width;
    const double slid = std::clamp(offset, -slideRoom, slideRoom);
    const double leant = std::clamp(offset, -leanRoom, leanRoom);
    const auto shift = [&](size_t vertex, size_t column, double by) {
        const Vec2 rest = mesh_.vertices()[vertex];
        mesh_.setVertex(vertex, {(columns[column] - 0.5) * width + by, rest.y});
    };
    for (const size_t column : {pointerLeft, pointerRight}) {
        shift(bodyTop + column, column, slid);
        shift(bodyBottom + column, column, slid);
        shift(belowBody + column, column, slid);
    }
    shift(pointerTop, pointerLeft, slid);
    shift(pointerTop + 1, pointerRight, slid);
    shift(pointerTip, pointerLeft, leant);
    shift(pointerTip + 1, pointerRight, leant);
    // At rest it is the picture itself: the mesh's many triangles shade a few pixels of it a level apart.
    whole_.setVisible(offset == 0);
    mesh_.setVisible(offset != 0);
}

}  // namespace tw::driving
