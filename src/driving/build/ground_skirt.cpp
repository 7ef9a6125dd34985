#include "driving/build/ground_skirt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "driving/level/level_sprites.h"
#include "driving/level/sprite_names.h"

namespace tw::driving {

namespace {

/// Of the top of the keel's picture, where its earth is solid: shares of the picture across and down.
constexpr Bounds solidEarth{0.45, 0.02, 0.55, 0.05};

enum class Side { Left = -1, Right = 1 };

struct Piece {
    const ImageRect* picture = nullptr;
    Bounds box;  ///< in the level
};

std::vector<Piece> piecesOf(const BuildLevel& level, GroundPiece piece) {
    std::vector<Piece> pieces;
    for (const LevelItem* item : level.getAllMembers()) {
        const ImageRect& picture = item->sprite();
        if (groundPieceOf(item->name()) != piece || !picture.texture()) continue;
        if (const auto box = level.boundsOf(picture)) pieces.push_back({&picture, *box});
    }
    return pieces;
}

/// Where its picture lies in its texture: a frame of a sheet, or the whole of a picture of its own.
Bounds regionOf(const ImageRect& picture) {
    return picture.sheet() ? picture.sheet()->region(picture.sheetFrame()) : Bounds{0, 0, 1, 1};
}

/// Its picture over all of `box`, in the units of `parent`.
void addCopy(Group& parent, const ImageRect& picture, const Bounds& box) {
    ImageRect& copy = picture.sheet() ? parent.add<ImageRect>(picture.sheet(), picture.sheetFrame(), box.size())
                                      : parent.add<ImageRect>(picture.texture(), box.size());
    copy.setPosition(box.center());
}

Mesh& addMesh(Group& parent, QuadList quads, const ImageRect& picture) {
    std::vector<uint32_t> indices;
    for (const int index : quads.indices) indices.push_back(static_cast<uint32_t>(index - 1));
    Mesh& mesh = parent.add<Mesh>(
        Mesh::Options{.vertices = std::move(quads.vertices), .uvs = std::move(quads.uvs), .indices = indices});
    mesh.setPosition(mesh.centerOffset());
    mesh.setFill(picture.texture());
    return mesh;
}

double outerEdge(const Bounds& box, Side side) {
    return side == Side::Left ? box.xMin : box.xMax;
}

/// The pieces ordered from that end of the level inwards.
std::vector<Piece> fromEnd(std::vector<Piece> pieces, Side side) {
    std::ranges::sort(pieces, [side](const Piece& a, const Piece& b) {
        return outerEdge(a.box, side) * static_cast<int>(side) > outerEdge(b.box, side) * static_cast<int>(side);
    });
    return pieces;
}

/// From the middle of the outermost piece out to `reach` past it: the skirt lies behind the level, so no seam shows.
Bounds stretchedOut(const Bounds& box, Side side, double reach) {
    const double middle = box.center().x;
    const double far = outerEdge(box, side) + static_cast<int>(side) * reach;
    return {std::min(middle, far), box.yMin, std::max(middle, far), box.yMax};
}

/// A swatch of earth goes on as a copy of itself, stretched further.
void carryOnEarth(Group& sides, const BuildLevel& level, double reach) {
    for (const GroundPiece swatch : {GroundPiece::Earth, GroundPiece::Depths}) {
        const auto pieces = piecesOf(level, swatch);
        if (pieces.empty()) continue;
        for (const Side side : {Side::Left, Side::Right}) {
            const Piece outer = fromEnd(pieces, side).front();
            addCopy(sides, *outer.picture, stretchedOut(outer.box, side, reach));
        }
    }
}

/// The road goes on as copies of its outermost piece, laid on at the level's own spacing: one mesh at each end, so
/// that an end out of sight costs nothing to draw.
void carryOnRoad(Group& sides, const BuildLevel& level, double reach) {
    const auto pieces = piecesOf(level, GroundPiece::FarRoad);
    if (pieces.empty()) return;
    for (const Side side : {Side::Left, Side::Right}) {
        const auto ordered = fromEnd(pieces, side);
        const Piece& outer = ordered.front();
        const double spacing = ordered.size() > 1 ? std::abs(outer.box.xMin - ordered[1].box.xMin) : outer.box.width();
        QuadList quads;
        for (int count = 1; spacing > 0 && (count - 1) * spacing < reach; ++count) {
            const Bounds box = outer.box.moved({static_cast<int>(side) * count * spacing, 0});
            quads.genVertices({box.xMin, box.yMax}, box.size(), regionOf(*outer.picture));
        }
        if (!quads.vertices.empty()) addMesh(sides, std::move(quads), *outer.picture);
    }
}

Handle<Mesh> addEarthBelow(Group& ground, const BuildLevel& level, double reach) {
    const auto keel = piecesOf(level, GroundPiece::Underside);
    if (keel.empty()) return {};
    Bounds box = keel.front().box;
    for (const Piece& piece : keel) box = box.united(piece.box);
    box = {box.xMin - reach, box.yMin, box.xMax + reach, box.yMax + reach};

    const ImageRect& picture = *keel.front().picture;
    const Bounds region = regionOf(picture);
    QuadList quad;
    quad.genVertices(
        {box.xMin, box.yMax}, box.size(),
        {std::lerp(region.xMin, region.xMax, solidEarth.xMin), std::lerp(region.yMin, region.yMax, solidEarth.yMin),
         std::lerp(region.xMin, region.xMax, solidEarth.xMax), std::lerp(region.yMin, region.yMax, solidEarth.yMax)});
    Mesh& mesh = addMesh(ground, std::move(quad), picture);
    ground.insert(ground.indexOf(level).value_or(ground.numChildren() - 1) + 1, mesh);
    return mesh;
}

}  // namespace

GroundSkirt::GroundSkirt(Group& ground, const BuildLevel& level, double reach)
    : sides_(ground.add<Group>()), below_(addEarthBelow(ground, level, reach)) {
    ground.insert(0, *sides_);
    carryOnEarth(*sides_, level, reach);
    carryOnRoad(*sides_, level, reach);
}

void GroundSkirt::setTint(Color tint) const {
    if (sides_) {
        for (DisplayObject* piece : sides_->childView()) {
            if (auto* shape = dynamic_cast<Shape*>(piece)) shape->setFillColor(tint);
        }
    }
    if (below_) below_->setFillColor(tint);
}

}  // namespace tw::driving
