#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "runtime/display/group.h"

// What each scene is opened with, and finds as its `info`. A text that was not given is empty.
namespace tw::inline frame {

/// A page of the list that the child came from or is going to, from 1.
using PageNo = std::optional<int>;

struct PageParams {
    PageNo pageNo;
};

struct LevelSelectParams {
    PageNo pageNo;
    std::string dataPath;  ///< the saved car
};

struct BuildParams {
    PageNo pageNo;
    std::string level;     ///< the level's file name, with its ".xml"
    std::string dataPath;  ///< the saved car
};

struct DrawParams {
    PageNo pageNo;
    std::string courseName;  ///< "free" for a free build
    std::string dataPath;    ///< the document of a course's car, or of a saved one to edit again
    std::optional<int> levelID;
};

struct RoadGameParams {
    PageNo pageNo;
    std::string courseName;
    std::string roleName;
    Handle<Group> carGroup;  ///< must not lie in the view of the scene that is left
    std::optional<int> levelID;
    std::string rolePathName;
    std::string gameName;
};

struct FigureParams {
    PageNo pageNo;
    std::string courseName;
    std::string roleName;
    std::optional<int> levelID;
};

struct CarTestParams {
    PageNo pageNo;
    std::string name;
    std::string materialId;
    bool isColorful = false;
};

struct SceneDescriptor;

struct SelectNewParams {
    using SceneFunc = std::function<SceneDescriptor(PageNo, std::string courseName, std::string member, int levelID)>;

    PageNo pageNo;
    SceneFunc sceneFunc;  ///< gives the next scene; the editor when empty
};

using SceneParams = std::variant<PageParams, LevelSelectParams, BuildParams, DrawParams, RoadGameParams, FigureParams,
                                 CarTestParams, SelectNewParams>;

/// Which scene to open, and with what.
struct SceneDescriptor {
    std::string name;
    SceneParams params;
};

}  // namespace tw::inline frame
