#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driving/level_object.h"
#include "runtime/base/result.h"
#include "runtime/io/files.h"

namespace tw::driving {

/// In the resources. It also holds the list of levels and, in "sprites", their sheet document.
inline constexpr std::string_view levelFolder = "assets/levels/build";

struct ItemRecord {
    std::string name;  ///< of its sprite
    bool isFixed = true;
    Vec2 position;  ///< of its bottom-left corner
    Vec2 scale{1, 1};
    double rotation = 0;
    Vec2 flip{1, 1};          ///< -1 on a mirrored axis
    BehaviourRecord actions;  ///< the item's own: an empty one switches its sprite's off
    std::string label;        ///< says which item of which file this is, for messages
};

/// A build level's file. One that was parsed has a start mark and an end mark, both fixed.
struct LevelDocument {
    std::vector<std::vector<ItemRecord>> layers;  ///< backmost first
};

/// A failure names the file and, where one is to blame, the item.
Result<LevelDocument> parseLevel(std::string_view text, std::string_view fileName);
Result<LevelDocument> loadWithFile(const Files& files, const FilePath& file);

}  // namespace tw::driving
