/*
 * Loads a level document into live nodes, optionally with bodies and joints, and moves its
 * backgrounds and clouds. `Level` writes the folders and the way of building into the shared
 * runtime, and `LoadedLevel` reads them in its constructor, so the path has to be set before a
 * level is loaded.
 */
#include "zonecraft/level.h"

#include "frame/app.h"

namespace tw::zonecraft {

namespace {

constexpr size_t backgroundPieces = 3;
constexpr double cloudMargin = 200;

// Both `setLevelPath` and `prefetchSheetDocument` use this, since a prefetched document is found
// again only under the identical folder string. "levels/1" gives "levels/1/sprites".
std::string imagesFolderOf(const std::string& levelPath) {
    return levelPath + "/sprites";
}

}  // namespace

LoadedLevel::LoadedLevel(LevelRuntime& levels, const std::string& level, Vec2 offset)
    : ZonecraftLoader(levels, level + ".pzcs"), levelName(level + ".pzcs"), offset(offset) {
    instantiateObjects();
    layer = layerWithUniqueName("MAIN_LAYER");
    for (ZCSprite* sprite : allSprites()) allDisplaySprites.emplace_back(sprite);
}

void LoadedLevel::addPhysics() {
    for (ZCSprite* sprite : liveObjects(allDisplaySprites)) {
        // Moved first, so that the body is made for the sprite's final place.
        sprite->translate(offset);
        sprite->createPhysicObjectForSprite();
        sprite->loaderID = this;
        sprite->levelName = levelName;
    }
    createAllJoints();
}

void LoadedLevel::backgroundCycleMove(std::span<DisplayObject* const> items, double speed) const {
    const Screen& screen = levels().app.screen;
    for (size_t i = 0; i < items.size(); ++i) {
        DisplayObject& item = *items[i];
        item.translate({speed, 0});
        if (item.contentBounds().xMax > screen.L - screen.AW / 2) continue;
        const size_t ring = std::min(items.size(), backgroundPieces);
        // With three pieces, 0 follows 2, 1 follows 0 and 2 follows 1; pieces past the third
        // follow piece 0. The smaller ring keeps the index in range when there are fewer than
        // three.
        const DisplayObject& ahead = *items[i < ring ? (i + ring - 1) % ring : 0];
        // Half the width is added because x is taken as the piece's centre. Piece 0 is placed
        // before piece 2 has moved in this call, and `speed` allows for that coming step.
        item.setX(ahead.contentBounds().xMax + item.contentWidth() / 2 + speed);
    }
}

void LoadedLevel::cloudCycleMove(std::span<const Cloud> items, std::optional<double> speed) const {
    const Screen& screen = levels().app.screen;
    for (const Cloud& cloud : items) {
        if (!cloud.object) continue;
        const double x = cloud.object->x() + speed.value_or(cloud.speed);
        // Only the left end is tested, so this suits negative speeds. With L = 0 and R = 800, a
        // cloud at -198 with speed -3 reaches -201 and is put at 1000.
        cloud.object->setX(x <= screen.L - cloudMargin ? screen.R + cloudMargin : x);
    }
}

void LoadedLevel::destroy() {
    if (layer) layer->removeSelf();
    removeSelf();
}

Level::Level(App& app) : runtime(app.service<LevelRuntime>()) {}

void Level::setLevelPath(const std::string& path, LevelPathOptions options) const {
    runtime.settings.folders = {.imagesSubfolder = imagesFolderOf(path), .levelsSubfolder = path};
    runtime.factories = options.dynamicLoad ? Factories::Dynamic : Factories::Plain;
}

void Level::prefetchSheetDocument(const std::string& path, const std::string& document) const {
    runtime.documents.prefetch(imagesFolderOf(path), document);
}

std::unique_ptr<LoadedLevel> Level::loadLevel(const std::string& level, const LoadLevelOptions& options) const {
    auto loaded = std::make_unique<LoadedLevel>(runtime, level, options.offset);
    if (options.startAllPaths) loaded->startAllPaths();
    if (options.isPhysics) loaded->addPhysics();
    return loaded;
}

std::unique_ptr<LoadedLevel> Level::load(const std::string& path, const std::string& level,
                                         LevelPathOptions options) const {
    setLevelPath(path, options);
    return loadLevel(level);
}

}  // namespace tw::zonecraft
