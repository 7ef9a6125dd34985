#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zonecraft/level_runtime.h"
#include "zonecraft/loader/loader.h"

namespace tw::zonecraft {

/// A loader whose nodes are built.
class LoadedLevel final : public ZonecraftLoader {
public:
    struct Cloud {
        Handle<DisplayObject> object;
        double speed = 0;
    };

    LoadedLevel(LevelRuntime& levels, const std::string& level, Vec2 offset = {});

    const std::string levelName;  ///< the document's file name
    /// "MAIN_LAYER", for the caller to place. Null when the document was missing or refused.
    Handle<ZCLayer> layer;
    /// As they were right after building, wherever they have been moved since.
    std::vector<Handle<ZCSprite>> allDisplaySprites;
    Vec2 offset;

    /// Moves every sprite by the offset and gives it its body, then makes the joints.
    void addPhysics();

    std::vector<ZCSprite*> getSpriteByTag(int tag) const { return spritesWithTag(tag); }
    std::vector<ZCBatch*> getBatchesByName(int tag) const { return batchesWithTag(tag); }

    /// Scrolls three pieces in a ring: one that is well off the left edge goes behind the one before it.
    void backgroundCycleMove(std::span<DisplayObject* const> items, double speed) const;
    /// Moves clouds, each at its own speed unless one is given, and brings back on the right those gone on the left.
    void cloudCycleMove(std::span<const Cloud> items, std::optional<double> speed = {}) const;

    /// Removes `layer` wherever it has been put, and then everything else.
    void destroy();
};

struct LevelPathOptions {
    bool dynamicLoad = false;  ///< see `Factories::Dynamic`
};

struct LoadLevelOptions {
    Vec2 offset;  ///< only applied together with physics
    bool isPhysics = false;
    bool startAllPaths = false;
};

/// The scenes' way into the level runtime. It has no state of its own: make one where it is needed.
class Level {
public:
    explicit Level(App& app);

    LevelRuntime& runtime;

    /// From now on, level documents come from this folder, and sheet documents and images from its "sprites".
    void setLevelPath(const std::string& path, LevelPathOptions options = {}) const;
    /// Starts reading a sheet document of that level path aside; see `FCDocumentLoader::prefetch`.
    void prefetchSheetDocument(const std::string& path, const std::string& document) const;
    /// `level` is the document's name without its extension.
    std::unique_ptr<LoadedLevel> loadLevel(const std::string& level, const LoadLevelOptions& options = {}) const;
    /// Sets the path and loads a level for display only.
    std::unique_ptr<LoadedLevel> load(const std::string& path, const std::string& level,
                                      LevelPathOptions options = {}) const;
};

}  // namespace tw::zonecraft
