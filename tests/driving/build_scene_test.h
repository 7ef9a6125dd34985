#pragma once

#include <fstream>

#include "driving/build_scene.h"
#include "driving/level/level_document.h"
#include "driving/level_text.h"
#include "frame/display/groups.h"
#include "runtime/display/shape.h"
#include "support/app_test.h"

namespace tw::test {

/// The build scene over levels of the test's own, with a course car, between scenes that show nothing.
class BuildSceneTest : public AppTest {
protected:
    // Pictures.
    static constexpr char go[] = "ui-icon-8";
    static constexpr char backToBuilding[] = "ui-icon-7";
    static constexpr char zoomOut[] = "ui-icon-5";
    static constexpr char failPanel[] = "fail-02";
    static constexpr char finishPanel[] = "success-10";
    static constexpr char carBody[] = "body.png";

    BuildSceneTest() : AppTest({}, withoutLevels) {
        app.scenes.add<driving::BuildScene>(sceneNames::build);
        app.scenes.add<SceneWith<LevelSelectParams>>(sceneNames::levelSelect);
        app.scenes.add<SceneWith<DrawParams>>(sceneNames::draw);
        app.config.game.levelSetting = {"a", "b"};
        useCourseCar("1");
    }

    void useCourseCar(const std::string& course) {
        for (const std::string file : {"data.json", "body.png"}) {
            writeDocument("data/car/" + file, *engine.files.read(FilePath("assets/course") / course / file));
        }
    }

    void writeLevel(const std::string& name, const std::vector<ItemText>& items) {
        std::ofstream(engine.files.roots().resource / driving::levelFolder / (name + ".xml")) << levelText(items);
    }

    /// Opens it as level 1, and waits out the intro.
    void open(const std::vector<ItemText>& items) {
        writeLevel("a", items);
        app.scenes.gotoScene(SceneInfo::build(2, "a.xml", "data/car"));
        wait(6s);
    }

    /// The visible images whose path holds the text, back to front, on the screen or not.
    std::vector<Shape*> images(std::string_view text) {
        std::vector<Shape*> found;
        allChildren(stage, [&](DisplayObject& object) {
            auto* shape = dynamic_cast<Shape*>(&object);
            if (!shape || shape->label().find(text) == std::string_view::npos) return;
            const DisplayObject* hidden = shape;
            while (hidden && hidden->isShown()) hidden = hidden->parent();
            if (!hidden) found.push_back(shape);
        });
        return found;
    }
    bool shows(std::string_view text) { return !images(text).empty(); }

    /// Of the frontmost one.
    Bounds boxOf(std::string_view text) {
        require(shows(text), "{} is not shown", text);
        return images(text).back()->contentBounds();
    }
    Vec2 at(std::string_view text) { return boxOf(text).center(); }

    /// Taps, and waits for whatever that sets off.
    void push(std::string_view text) {
        tap(at(text));
        wait(1500ms);
    }

    void pauseGame() {
        push("ui1-shou");
        push("ui4-stop");
    }

    /// Holds a finger on the right until a popup has opened.
    void driveToTheEnd() {
        press(rightSide);
        ASSERT_TRUE(waitUntil([&] { return shows(failPanel) || shows(finishPanel); }, 30s));
        lift(rightSide);
        wait(1s);
    }

    const Vec2 rightSide{1900, 2000};

private:
    /// Resources that link to the baked ones, but have a folder of their own for the levels.
    static void withoutLevels(Engine::Options& options) {
        namespace fs = std::filesystem;
        fs::path baked = options.roots.resource;
        fs::path own = options.roots.resource = options.roots.documents.parent_path() / "resources";
        for (const fs::path& step : fs::path(driving::levelFolder) / "a.xml") {
            fs::create_directories(own);
            for (const auto& entry : fs::directory_iterator(baked)) {
                if (entry.path().filename() != step) fs::create_symlink(entry, own / entry.path().filename());
            }
            baked /= step;
            own /= step;
        }
    }
};

}  // namespace tw::test
