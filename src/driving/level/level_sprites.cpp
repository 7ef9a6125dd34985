/*
 * Makes the pieces that a build level is put together from. Sprites come by name out of one sheet
 * document, and `TouchWrapper` sets such a sprite in a touch area, by one of two layouts: road
 * blocks hang from their bottom-left corner and may get a traced outline, while props are centred.
 * The prefetch asks for the same document and outlines ahead of time. `QuadList` stands apart and
 * only gathers geometry.
 */
#include "driving/level/level_sprites.h"

#include "driving/level/level_document.h"
#include "frame/app.h"
#include "runtime/display/touch_area.h"
#include "zonecraft/level.h"
#include "zonecraft/sprites/sprite_factory.h"

namespace tw::driving {

namespace {

constexpr double roadTouchRange = 400;  ///< the least height of a road block's touch area
constexpr double propTouchRange = 200;  ///< the least side of a prop's
// Shared by the prefetch and `wrapRoadBlock`, so that the outline traced ahead is the one asked
// for later.
constexpr double outlineCoarseness = 8;
constexpr std::string_view sheetDocument = "road.pfcs";
constexpr std::string_view touchFolder = "/scene/build/touch";
constexpr std::string_view touchPrefix = "kuai_bai-";

std::string touchImageOf(std::string_view name) {
    constexpr std::string_view digits = "0123456789";
    // Cuts to the first run of digits, so "road-12-a" leads to "kuai_bai-12.png". `min` keeps the
    // cut within a name that has no digits, which leaves the number empty.
    name.remove_prefix(std::min(name.find_first_of(digits), name.size()));
    return image(fmt::format("{}/{}{}.png", touchFolder, touchPrefix, name.substr(0, name.find_first_not_of(digits))));
}

}  // namespace

void prefetchLevelPieces(App& app) {
    zonecraft::Level(app).prefetchSheetDocument(std::string(levelFolder), std::string(sheetDocument));
    const std::string folder = image(touchFolder);
    // Only the plain files: an outline is traced from the full-size picture on every screen.
    for (const std::string& name : app.engine.files.list(folder).valueOr({})) {
        if (name.starts_with(touchPrefix) && name.ends_with(".png") && name.find('@') == std::string::npos)
            app.engine.graphics.prefetchOutline(folder + "/" + name, outlineCoarseness);
    }
}

zonecraft::ZCSprite& createSprFromZonecraft(App& app, Group& parent, const std::string& name) {
    const zonecraft::Level levels(app);
    levels.setLevelPath(std::string(levelFolder));
    const zonecraft::SheetSprite source{name, name.starts_with("prop") ? "props" : "road", std::string(sheetDocument)};
    zonecraft::ZCSprite* sprite = createSpriteFromFCDocument(levels.runtime, parent, source);
    require(sprite, "there is no sprite named \"{}\"", name);
    sprite->setPosition({});
    return *sprite;
}

std::unique_ptr<zonecraft::LoadedLevel> loadLevel(App& app, Group& parent, const std::string& level) {
    auto loaded = zonecraft::Level(app).load(std::string(levelFolder), level);
    if (loaded->layer) parent.insert(*loaded->layer);
    return loaded;
}

void QuadList::genVertices(Vec2 corner, Size size, const Bounds& region) {
    // Indices count from 1: with four vertices already there, the new quad starts at 5 and its
    // triangles are 5, 6, 7 and 5, 7, 8. It must be read before the vertices are added.
    const int first = static_cast<int>(vertices.size()) + 1;
    for (const Vec2 share : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        vertices.push_back(corner + Vec2{share.x * size.width, -share.y * size.height});
        // The corners go up from the bottom-left while y grows downwards, so share 0 takes the
        // region's `yMax`.
        uvs.push_back({std::lerp(region.xMin, region.xMax, share.x), std::lerp(region.yMax, region.yMin, share.y)});
    }
    for (const int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(first + offset);
}

TouchWrapper::TouchWrapper(Parent parent, App& app, const std::string& name) : Group(parent) {
    zonecraft::ZCSprite& sprite = createSprFromZonecraft(app, *this, name);
    sprite.setScale(1);
    sprite.setRotation(0);
    tiedBlock_ = sprite;
    // Must come before the choice below, since `isRoadObject` reads the name from this attachment.
    attach<LevelItem>(sprite, name);
    isRoadObject() ? wrapRoadBlock(app) : wrapProp();
}

void TouchWrapper::wrapRoadBlock(App& app) {
    tiedBlock_->setAnchor({0, 1});
    const Bounds block = tiedBlock_->localBounds();
    // A block 300 wide and 200 high gets an area of 300 by 400, reaching 100 beyond it above and
    // below.
    auto& touchRect =
        add<TouchArea>(Bounds::around(block.center(), {block.width(), std::max(block.height(), roadTouchRange)}));

    // An outline lies about its owner's origin, so it goes on the area, which is centred on the block.
    const std::string touchImage = touchImageOf(item().name());
    // Without a picture there is no outline, and `isTouchedAt` then accepts the whole area.
    if (!app.images.getImageInfo(touchImage)) return;
    polygon_ = graphics::Poly::createByImage(app, touchImage, outlineCoarseness, touchRect, 1 / app.screen.IPAD_SCALE);
}

void TouchWrapper::wrapProp() {
    // It stands on its bottom edge, which stays put when a run shrinks it to its real size.
    const double iconScale = iconScaleOf(item().name());
    const Size shown = tiedBlock_->size() * iconScale;
    tiedBlock_->setAnchor({0.5, 1});
    tiedBlock_->setScale(iconScale);
    // Puts the bottom edge half the shown height below the origin, which centres the prop: 100 by
    // 80 at scale 1.5 shows as 150 by 120, with y at 60 and a touch area of 200 by 200.
    tiedBlock_->setY(shown.height / 2);
    add<TouchArea>(Size{std::max(shown.width, propTouchRange), std::max(shown.height, propTouchRange)});
}

}  // namespace tw::driving
