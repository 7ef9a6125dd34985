#pragma once

#include <map>
#include <string>
#include <string_view>

#include "frame/scenes/scene_params.h"
#include "runtime/base/result.h"

namespace tw::inline frame {

namespace sceneNames {
inline constexpr char home[] = "app.ui.scene_home";
inline constexpr char select[] = "app.ui.scene_select";
inline constexpr char levelSelect[] = "app.ui.scene_level_select";
inline constexpr char gallery[] = "app.ui.scene_gallery";
inline constexpr char webview[] = "app.ui.scene_webview";
inline constexpr char draw[] = "app.ui.scene_draw";
inline constexpr char build[] = "app.ui.scene_build";
inline constexpr char game[] = "app.ui.scene_game";
inline constexpr char selectNew[] = "app.ui.recorder.scene_select_new";
}  // namespace sceneNames

/// Where the level select and the road game go back to.
enum class BackScene { Home, Select, Gallery };

/// The catalogue of scenes.
struct SceneInfo {
    static SceneDescriptor home(PageNo pageNo = {}) { return {sceneNames::home, PageParams{pageNo}}; }
    static SceneDescriptor select(PageNo pageNo = {}) { return {sceneNames::select, PageParams{pageNo}}; }
    static SceneDescriptor gallery(PageNo pageNo = {}) { return {sceneNames::gallery, PageParams{pageNo}}; }
    /// The online gallery.
    static SceneDescriptor webview(PageNo pageNo = {}) { return {sceneNames::webview, PageParams{pageNo}}; }
    static SceneDescriptor level_select(PageNo pageNo, std::string dataPath);
    static SceneDescriptor build(PageNo pageNo, std::string level, std::string dataPath);
    static SceneDescriptor draw(PageNo pageNo, std::string courseName, std::string dataPath = {},
                                std::optional<int> levelID = {});
    static SceneDescriptor game(RoadGameParams params) { return {sceneNames::game, std::move(params)}; }
    static SceneDescriptor select_new(PageNo pageNo = {}, SelectNewParams::SceneFunc sceneFunc = {});

    static SceneDescriptor back(BackScene scene, PageNo pageNo = {});
};

/// The catalogue of developer scenes. `test3`, `test4`, `save` and `car` name scenes that the game does not have.
struct TestSceneInfo {
    static SceneDescriptor home(PageNo pageNo = {}) { return paged("home", pageNo); }
    static SceneDescriptor removeablePagerSlider(PageNo pageNo = {}) {
        return paged("removeable_pager_slider", pageNo);
    }
    static SceneDescriptor sceneDragableScrollView(PageNo pageNo = {}) { return paged("dragable_scroll_view", pageNo); }
    static SceneDescriptor test1(PageNo pageNo = {}) { return paged("test1", pageNo); }
    static SceneDescriptor test2(PageNo pageNo = {}) { return paged("test2", pageNo); }
    static SceneDescriptor test3(PageNo pageNo = {}) { return paged("test3", pageNo); }
    static SceneDescriptor test4(PageNo pageNo = {}) { return paged("test4", pageNo); }
    static SceneDescriptor test5(PageNo pageNo, std::string courseName, std::string roleName,
                                 std::optional<int> levelID);
    static SceneDescriptor testCamera(PageNo pageNo = {}) { return paged("test_camera", pageNo); }
    static SceneDescriptor outline(PageNo pageNo = {}) { return paged("outline", pageNo); }
    static SceneDescriptor save(PageNo pageNo = {}) { return paged("save_resume", pageNo); }
    static SceneDescriptor select(PageNo pageNo = {}) { return paged("select", pageNo); }
    static SceneDescriptor test_spine(PageNo pageNo = {}) { return paged("spine", pageNo); }
    static SceneDescriptor test_home(PageNo pageNo = {}) { return SceneInfo::home(pageNo); }
    static SceneDescriptor car(CarTestParams params) { return {"app.ui.scene_car", std::move(params)}; }

private:
    static SceneDescriptor paged(std::string_view name, PageNo pageNo);
};

/// An entry of a catalogue by its name, for scripts: "build", or "test.outline" for a developer scene. Fails for an
/// unknown entry, and for an argument that it does not take or cannot read.
Result<SceneDescriptor> describeScene(std::string_view entry, std::map<std::string, std::string> arguments = {});

}  // namespace tw::inline frame
