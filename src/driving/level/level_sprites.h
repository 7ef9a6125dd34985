#pragma once

#include <optional>
#include <string>

#include "driving/level/level_item.h"
#include "graphics/polygons/poly.h"
#include "runtime/display/group.h"

namespace tw::inline frame {
class App;
}

namespace tw::zonecraft {
class LoadedLevel;
}

namespace tw::driving {

/// A sprite of the build levels' sheet document, centred on the parent's origin. Throws for a name that it lacks.
zonecraft::ZCSprite& createSprFromZonecraft(App& app, Group& parent, const std::string& name);

/// Starts reading the levels' sheet document and tracing the touch outlines of the road blocks that a child places,
/// each on a thread of its own, so that the first level built takes them finished.
void prefetchLevelPieces(App& app);

/// Loads a level of the level runtime's own format from the build levels' folder.
std::unique_ptr<zonecraft::LoadedLevel> loadLevel(App& app, Group& parent, const std::string& level);

/// Textured quads, for drawing many frames of one sheet at once.
struct QuadList {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> indices;  ///< from 1

    /// Adds one that shows a frame, with its bottom-left corner on `corner`.
    void genVertices(Vec2 corner, Size size, const ImageSheet& sheet, int frame) {
        genVertices(corner, size, sheet.region(frame));
    }
    /// Adds one that shows that part of a texture, in texture coordinates.
    void genVertices(Vec2 corner, Size size, const Bounds& region);
};

/// A level sprite inside an area that is large enough for a child's finger. Its origin is the bottom-left corner of
/// a road block, and the centre of anything else, which it shows at its icon scale.
class TouchWrapper : public Group {
public:
    TouchWrapper(Parent parent, App& app, const std::string& name);

    LevelItem& item() const { return LevelItem::of(*this); }
    DisplayObject& tiedBlock() const { return *tiedBlock_; }
    bool isRoadObject() const { return isRoadBlock(item().name()); }

    /// Whether a finger in the touch area, in content units, is also on the block's outline, where it has one.
    bool isTouchedAt(Vec2 point) const { return !polygon_ || polygon_->contains(point); }

private:
    void wrapRoadBlock(App& app);
    void wrapProp();

    Handle<DisplayObject> tiedBlock_;
    std::optional<graphics::Poly> polygon_;
};

}  // namespace tw::driving
