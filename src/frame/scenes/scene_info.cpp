/*
 * Turns the name of a catalogue entry and its text arguments into a descriptor that gotoScene
 * accepts. describeScene wraps the arguments, describe takes out those that the entry knows, and
 * describePaged serves the entries that need only a page. Whatever is still in the map afterwards
 * was unknown or unreadable and makes the call fail. The remaining functions pair a scene's name
 * with the parameter type which that scene reads, so the two must be changed together.
 */
#include "frame/scenes/scene_info.h"

#include <charconv>

namespace tw::inline frame {
namespace {

/// Hands out a script's arguments, keeping those that nobody could use.
struct Arguments {
    // Taking a text removes it from the map, which marks it as used. An absent key gives an empty
    // text, just as an empty value does.
    std::string text(const std::string& key) {
        const auto taken = unused.extract(key);
        return taken ? taken.mapped() : std::string();
    }

    // Erases the entry only after the whole text has been read as an int. "7" gives 7, while "7x",
    // an empty text or a number too large for an int gives nothing and stays behind for
    // describeScene to report.
    std::optional<int> number(const std::string& key) {
        const auto found = unused.find(key);
        if (found == unused.end()) return std::nullopt;
        const std::string& digits = found->second;
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        unused.erase(found);
        return value;
    }

    // Shrinks as arguments are taken; what is left at the end is an error.
    std::map<std::string, std::string> unused;
};

std::optional<SceneDescriptor> describePaged(std::string_view entry, PageNo page) {
    // Built once, on the first call. The pointer type fits only functions with a single PageNo
    // parameter, and default arguments do not help there, so select_new with its second parameter
    // is handled in describe.
    static const std::map<std::string_view, SceneDescriptor (*)(PageNo)> entries{
        {"home", SceneInfo::home},
        {"select", SceneInfo::select},
        {"gallery", SceneInfo::gallery},
        {"webview", SceneInfo::webview},
        {"test.home", TestSceneInfo::home},
        {"test.removeablePagerSlider", TestSceneInfo::removeablePagerSlider},
        {"test.sceneDragableScrollView", TestSceneInfo::sceneDragableScrollView},
        {"test.test1", TestSceneInfo::test1},
        {"test.test2", TestSceneInfo::test2},
        {"test.test3", TestSceneInfo::test3},
        {"test.test4", TestSceneInfo::test4},
        {"test.testCamera", TestSceneInfo::testCamera},
        {"test.outline", TestSceneInfo::outline},
        {"test.save", TestSceneInfo::save},
        {"test.select", TestSceneInfo::select},
        {"test.test_spine", TestSceneInfo::test_spine},
        {"test.test_home", TestSceneInfo::test_home},
    };
    const auto found = entries.find(entry);
    if (found == entries.end()) return std::nullopt;
    return found->second(page);
}

std::optional<SceneDescriptor> describe(std::string_view entry, Arguments& given) {
    // Taken before the entry is looked at, since every entry accepts a page. An unreadable one
    // leaves the page absent for now, but the text stays in the map and fails the call later.
    const PageNo page = given.number("pageNo");
    if (entry == "level_select") return SceneInfo::level_select(page, given.text("dataPath"));
    if (entry == "build") return SceneInfo::build(page, given.text("level"), given.text("dataPath"));
    // A script has no way to pass a function, so sceneFunc stays empty.
    if (entry == "select_new") return SceneInfo::select_new(page);
    if (entry == "test.record_home") return SceneDescriptor{"app.ui.recorder.record_home", PageParams{page}};
    if (entry == "draw") {
        return SceneInfo::draw(page, given.text("courseName"), given.text("dataPath"), given.number("levelID"));
    }
    if (entry == "game") {
        // carGroup is left out and keeps its default, as text arguments cannot carry a group.
        return SceneInfo::game({.pageNo = page,
                                .courseName = given.text("courseName"),
                                .roleName = given.text("roleName"),
                                .levelID = given.number("levelID"),
                                .rolePathName = given.text("rolePathName"),
                                .gameName = given.text("gameName")});
    }
    if (entry == "test.test5") {
        return TestSceneInfo::test5(page, given.text("courseName"), given.text("roleName"), given.number("levelID"));
    }
    if (entry == "test.car") {
        return TestSceneInfo::car(
            {page, given.text("name"), given.text("materialId"), given.text("isColorful") == "true"});
    }
    return describePaged(entry, page);
}

}  // namespace

SceneDescriptor SceneInfo::level_select(PageNo pageNo, std::string dataPath) {
    return {sceneNames::levelSelect, LevelSelectParams{pageNo, std::move(dataPath)}};
}

SceneDescriptor SceneInfo::build(PageNo pageNo, std::string level, std::string dataPath) {
    return {sceneNames::build, BuildParams{pageNo, std::move(level), std::move(dataPath)}};
}

SceneDescriptor SceneInfo::draw(PageNo pageNo, std::string courseName, std::string dataPath,
                                std::optional<int> levelID) {
    return {sceneNames::draw, DrawParams{pageNo, std::move(courseName), std::move(dataPath), levelID}};
}

SceneDescriptor SceneInfo::select_new(PageNo pageNo, SelectNewParams::SceneFunc sceneFunc) {
    return {sceneNames::selectNew, SelectNewParams{pageNo, std::move(sceneFunc)}};
}

SceneDescriptor SceneInfo::back(BackScene scene, PageNo pageNo) {
    if (scene == BackScene::Gallery) return gallery(pageNo);
    return scene == BackScene::Select ? select(pageNo) : home(pageNo);
}

SceneDescriptor TestSceneInfo::test5(PageNo pageNo, std::string courseName, std::string roleName,
                                     std::optional<int> levelID) {
    // Only the name is borrowed from paged, because this scene takes FigureParams and not
    // PageParams.
    return {paged("test5", pageNo).name, FigureParams{pageNo, std::move(courseName), std::move(roleName), levelID}};
}

SceneDescriptor TestSceneInfo::paged(std::string_view name, PageNo pageNo) {
    // "outline" becomes "app.ui.test.scene_outline".
    return {fmt::format("app.ui.test.scene_{}", name), PageParams{pageNo}};
}

Result<SceneDescriptor> describeScene(std::string_view entry, std::map<std::string, std::string> arguments) {
    Arguments given{std::move(arguments)};
    auto descriptor = describe(entry, given);
    // Checked before the leftovers, so an unknown entry is reported as such even when its
    // arguments are also wrong.
    if (!descriptor) return failure("the catalogue has no scene \"{}\"", entry);
    if (!given.unused.empty()) {
        // The map is sorted, so with several leftovers the first key in alphabetical order is
        // named. For "build" with level=a.xml and speed=3, the level is taken and the message is
        // about speed=3.
        const auto& [key, value] = *given.unused.begin();
        return failure("the scene \"{}\" cannot take {}={}", entry, key, value);
    }
    return std::move(*descriptor);
}

}  // namespace tw::inline frame
