/*
 * Builds one long road by loading a chain of level documents, each placed where the previous one
 * ends. Every document is first loaded into its own layer, where its marks and size are read, and
 * then its nodes are moved into groups shared by the whole road. The loaded documents stay owned
 * by `loaders` until `removeSelf`.
 */
#include "front/games/road_level.h"

#include "frame/app.h"
#include "frame/display/groups.h"
#include "front/games/random_picks.h"
#include "zonecraft/nodes/batch.h"

namespace tw::front {
namespace {

using zonecraft::LoadedLevel;
using zonecraft::ZCSprite;

constexpr int firstRandomLevel = 30;
constexpr int levelsToDrawFrom = 20;
/// Each document begins this far before the last one ends, so that no seam shows.
constexpr double overlap = 20;
constexpr double runUp = 500;  ///< left of the screen

// Level 7 gives levelstart, level7, levelend. Level 30 or above gives two different middle
// documents numbered from 1 to 20, such as levelstart, level4, level17, levelend.
std::vector<std::string> chainOf(Random& random, int levelId) {
    const auto middle =
        levelId < firstRandomLevel ? std::vector{levelId} : randomSomeUnique(random, 1, levelsToDrawFrom, 2);
    std::vector<std::string> documents{"levelstart"};
    for (const int number : middle) documents.push_back(fmt::format("level{}", number));
    documents.emplace_back("levelend");
    return documents;
}

ZCSprite& markOf(const LoadedLevel& level, int tag) {
    const auto marks = level.getSpriteByTag(tag);
    require(!marks.empty(), "{} has no sprite with the tag {}", level.levelName, tag);
    return *marks.front();
}

Group& layerOf(const LoadedLevel& level) {
    require(level.layer, "{} could not be loaded", level.levelName);
    return *level.layer;
}

}  // namespace

RoadLevel::RoadLevel(Group& parent)
    : layer(parent.add<Group>()),
      behind(layer->add<Group>()),
      grounds(layer->add<Group>()),
      front(layer->add<Group>()),
      balloons(layer->add<Group>()) {}

std::unique_ptr<RoadLevel> RoadLevel::loadLevel(App& app, Group& parent, int levelId) {
    const zonecraft::Level levels(app);
    levels.setLevelPath("assets/levels/road");
    std::unique_ptr<RoadLevel> road(new RoadLevel(parent));
    road->boundary.xMin = app.screen.L - runUp;

    const auto documents = chainOf(app.engine.random, levelId);
    for (const std::string& document : documents) {
        // This reference points into the `loaders` vector, so it must not be kept past the next
        // `append`, which may reallocate.
        const Stretch& stretch = road->append(levels, document);
        if (document == documents.front()) {
            road->carPosMark = markOf(*stretch.loader, zc_tag::car);
            // The index has to be read before `takeNodes` moves the mark out of its document's own
            // group.
            road->carPosMarkIndex = getZIndex(*road->carPosMark);
        }
        if (document == documents.back()) road->endPosMark = markOf(*stretch.loader, zc_tag::goal);
        road->takeNodes(stretch);
    }

    const std::string rule(44, '*');
    app.log.debug("{}", rule);
    app.log.debug("Max x: {}", road->boundary.xMax);
    app.log.debug("{}", rule);
    return road;
}

const RoadLevel::Stretch& RoadLevel::append(const zonecraft::Level& levels, const std::string& document) {
    auto level = levels.loadLevel(document, {.offset = {boundary.xMax, 0}, .isPhysics = true, .startAllPaths = true});
    // If the first document's content ends at 1000, the next one is loaded at offset 980. The same
    // overlap comes off the last document, so the final `xMax` lies 20 short of the content's end.
    boundary.xMax = layerOf(*level).contentBounds().xMax - overlap;
    std::ranges::copy(level->getSpriteByTag(zc_tag::balloon), std::back_inserter(canExplodeBalloons));
    std::ranges::copy(level->allDisplaySprites, std::back_inserter(allSprites));
    zonecraft::ZCBatch* road = level->batchWithUniqueName("road");
    return loaders.emplace_back(Stretch{std::move(level), road});
}

// Walks the document's children in order, with the road batch as the divider: hill, road, tree go
// to `behind`, `grounds` and `front`. If there is no such batch, or it isn't a direct child of the
// layer, everything goes to `front`.
void RoadLevel::takeNodes(const Stretch& stretch) {
    const Group& source = layerOf(*stretch.loader);
    bool isBehindRoad = stretch.grounds && stretch.grounds->parent() == &source;
    for (DisplayObject* node : source.children()) {
        const bool isRoad = node == stretch.grounds.get();
        if (isRoad) isBehindRoad = false;
        (isRoad ? grounds : isBehindRoad ? behind : front)->insert(*node);
    }
}

ZCSprite* RoadLevel::spriteWithUniqueName(std::string_view name, const zonecraft::ZonecraftLoader* loaderID) const {
    const auto found = std::ranges::find_if(allSprites, [&](const Handle<ZCSprite>& sprite) {
        return sprite && sprite->zcUniqueName == name && sprite->loaderID == loaderID;
    });
    return found == allSprites.end() ? nullptr : found->get();
}

// The destructor calls this too, so it has to cope with a layer that is already gone.
void RoadLevel::removeSelf() {
    loaders.clear();
    if (layer) layer->removeSelf();
}

std::unique_ptr<LoadedLevel> loadBricksLayout(App& app, Group& parent, int layoutId) {
    auto layout = zonecraft::Level(app).load("assets/levels/bricks", fmt::format("layout{}", layoutId));
    parent.insert(layerOf(*layout));
    return layout;
}

}  // namespace tw::front
