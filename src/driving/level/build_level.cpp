#include "driving/level/build_level.h"

#include <limits>

#include "driving/level/build_rules.h"
#include "driving/level/level_sprites.h"
#include "frame/app.h"

namespace tw::driving {

namespace {

constexpr double sinkDepth = 8;

/// These stand a little way in the ground.
bool isSunk(std::string_view name) {
    return name == "props-11-1" || name == "props-12-1" || name == "props-13-1" || name == "props-13-2";
}

LevelItem& createObject(App& app, Group& layer, const ItemRecord& record) {
    try {
        if (!record.isFixed || isInTopLayer(record.name)) return layer.add<TouchWrapper>(app, record.name).item();
        zonecraft::ZCSprite& sprite = createSprFromZonecraft(app, layer, record.name);
        return sprite.attach<LevelItem>(sprite, record.name);
    } catch (const Error& error) {
        fail("{}: {}", record.label, error.what());
    }
}

void placeRoadBlock(const LevelItem& item, const ItemRecord& record) {
    DisplayObject& object = item.object();
    item.sprite().setAnchor({0, 1});
    object.setPosition(record.position);
    if (!record.isFixed) return;

    // It is mirrored about its corner, and has to be moved back onto its footprint.
    const Size size = item.sprite().size();
    object.scaleBy(record.flip);
    object.translate({record.flip.x < 0 ? size.width : 0, record.flip.y < 0 ? -size.height : 0});
}

void placeProp(const LevelItem& item, const ItemRecord& record) {
    DisplayObject& object = item.object();
    const Size shown = item.sprite().contentBounds().size();
    object.setPosition(record.position + Vec2{shown.width / 2, -shown.height / 2});
    if (!record.isFixed) return;

    object.scaleBy(record.flip);
    if (isSunk(record.name)) object.translate({0, sinkDepth * record.flip.y});
}

/// Where the level that a car meets lies among its ground pieces, which are only there to be seen: between the far road
/// at its two ends, and above the plain depths under all of it. Unbounded where a level has no such piece.
Bounds frameOf(const BuildLevel& level, const std::vector<LevelItem*>& items, double middle) {
    constexpr double endless = std::numeric_limits<double>::infinity();
    Bounds frame{-endless, -endless, endless, endless};
    for (const LevelItem* item : items) {
        const auto piece = groundPieceOf(item->name());
        const auto box = level.boundsOf(item->object());
        if (!box) continue;
        if (piece == GroundPiece::Depths) frame.yMax = std::min(frame.yMax, box->yMin);
        if (piece != GroundPiece::FarRoad) continue;
        if (box->center().x < middle) {
            frame.xMin = std::max(frame.xMin, box->xMax);
        } else {
            frame.xMax = std::min(frame.xMax, box->xMin);
        }
    }
    return frame;
}

/// Around all that stands on the road and above it, from the road's first stretch to its last, down to where the plain
/// earth begins: the level that a car meets. Beyond it the ground is the same wherever one looks.
Bounds extentOf(const BuildLevel& level, const std::vector<LevelItem*>& items, double middle) {
    const Bounds frame = frameOf(level, items, middle);
    std::optional<Bounds> extent;
    for (const LevelItem* item : items) {
        if (groundPieceOf(item->name())) continue;
        const auto box = level.boundsOf(item->object());
        if (!box || !box->overlaps(frame)) continue;
        const Bounds inside{std::max(box->xMin, frame.xMin), std::max(box->yMin, frame.yMin),
                            std::min(box->xMax, frame.xMax), std::min(box->yMax, frame.yMax)};
        extent = extent ? extent->united(inside) : inside;
    }
    return extent.value_or(level.localBounds());
}

}  // namespace

BuildLevel::BuildLevel(Parent parent, App& app, const LevelDocument& document) : Group(parent) {
    std::vector<LevelItem*> items;
    std::vector<LevelItem*> toBePlaced;
    for (const auto& records : document.layers) {
        Group& layer = add<Group>();
        for (const ItemRecord& record : records) {
            items.push_back(&createItem(app, layer, record));
            if (record.isFixed) {
                members_.emplace_back(items.back());
            } else {
                toBePlaced.push_back(items.back());
                movables_.push_back(record);
            }
        }
    }

    const Vec2 toCenter = app.screen.center() - endPosMark().localToContent();
    for (const LevelItem* item : items) item->object().translate(toCenter);
    extent_ = extentOf(*this, items, (startPosMark().position().x + endPosMark().position().x) / 2);

    alignToGrid(items);
    for (const LevelItem* item : toBePlaced) item->object().removeSelf();
}

LevelItem& BuildLevel::createItem(App& app, Group& layer, const ItemRecord& record) {
    LevelItem& item = createObject(app, layer, record);
    DisplayObject& object = item.object();
    object.scaleBy(record.scale);
    isRoadBlock(record.name) ? placeRoadBlock(item, record) : placeProp(item, record);
    object.rotate(record.rotation);
    item.setActions(record.actions);

    if (record.name.starts_with("props")) object.toBack();
    if (record.name == startMarkName) startPosMark_ = object;
    if (record.name == endMarkName) endPosMark_ = object;
    return item;
}

std::optional<Bounds> BuildLevel::boundsOf(const DisplayObject& object) const {
    const Transform toLevel = worldTransform().inverse().value_or(Transform{});
    return object.boundsUnder(toLevel * object.worldTransform());
}

std::vector<LevelItem*> BuildLevel::getAllMembers() const {
    std::vector<LevelItem*> items;
    for (const auto& member : members_) {
        if (member) items.push_back(member.get());
    }
    return items;
}

std::vector<LevelItem*> BuildLevel::takeTopLayer() {
    std::vector<LevelItem*> taken = getAllMembers();
    std::erase_if(taken, [](const LevelItem* item) { return !isInTopLayer(item->name()); });
    std::erase_if(members_, [](const auto& member) { return member && isInTopLayer(member->name()); });
    return taken;
}

}  // namespace tw::driving
