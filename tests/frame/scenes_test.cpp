/*
 * Drives scene changes through app.scenes and checks what a scene leaves running, what it frees
 * and what it passes on. BusyScene adds its callbacks up in one number, so a test can take a
 * reading, leave the scene and see whether the number still grows. The fixture registers it under
 * the build name and MyScene under four others; openBusy() then goes there and returns the current
 * scene.
 */
#include "frame/scenes/my_scene.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

/// Keeps itself busy in every way that a scene can.
class BusyScene : public SceneWith<BuildParams> {
public:
    using SceneWith::SceneWith;

    int activity = 0;

private:
    void onCreate() override {
        view().add<TouchArea>(app.screen.bounds()).touch.add([this](const TouchEvent& event) {
            // With the focus set, later events of this touch are aimed at the area, so the test's
            // move after leaving has something it could reach.
            app.engine.input.setFocus(*event.target, event.id);
            return ++activity > 0;
        });
        signals.registerHandler("work", [this] { ++activity; });
        timerMgr.setInterval(1ms, [this] { ++activity; });
        transMgr.add(view(), {.iterations = forever, .onProgress = [this](double) { ++activity; }});
    }

    void onHide(ScenePhase) override {
        // Work started while the scene is already hiding must not run either, so this timeout may
        // not add to the count.
        timerMgr.setTimeout(1ms, [this] { ++activity; });
    }
};

class Scenes : public AppTest {
protected:
    Scenes() {
        app.scenes.add<BusyScene>(sceneNames::build);
        for (const char* name : {sceneNames::home, sceneNames::gallery, sceneNames::webview, sceneNames::levelSelect}) {
            app.scenes.add<MyScene>(name);
        }
    }

    BusyScene& openBusy(const std::string& level) {
        app.scenes.gotoScene(SceneInfo::build(2, level, "data/car"));
        // The cast is to a reference, so it throws std::bad_cast if the current scene is of
        // another type.
        return dynamic_cast<BusyScene&>(*engine.scenes.current());
    }
};

TEST_F(Scenes, NothingOfASceneRunsOnceItStartsToHide) {
    BusyScene& busy = openBusy("1.xml");
    press({100, 100});
    const int before = busy.activity;
    // Without this check a scene whose callbacks never ran would pass the comparison below.
    ASSERT_GT(before, 0);

    app.scenes.gotoScene(SceneInfo::home(), SceneTransition::back());
    move({200, 200});
    busy.signals.emit("work");
    wait(1s);
    // The scene object itself is still there after the change and can be read; only its view is
    // gone.
    EXPECT_EQ(busy.activity, before);
    EXPECT_FALSE(busy.hasView());
}

TEST_F(Scenes, ASheetThatOnlyTheLeftSceneShowedIsFreed) {
    openBusy("1.xml");
    const std::string hand = image("/sprite/hand.png");
    // Weak pointers keep the test from holding the sheet or its texture alive itself.
    const std::weak_ptr<const ImageSheet> sheet = app.images.getSheet(hand);
    const std::weak_ptr<Texture> texture = sheet.lock()->texture();
    app.images.createSingleImageFromSheet(engine.scenes.current()->view(), "3", hand);

    app.scenes.gotoScene(SceneInfo::home());
    wait(500ms);
    EXPECT_TRUE(sheet.expired());
    // Its pixels wait a moment, for a scene that shows them again.
    EXPECT_EQ(app.images.getSheet(hand)->texture(), texture.lock());
}

TEST_F(Scenes, ASceneThatReopensItselfStartsAfreshWithTheNewParameters) {
    BusyScene& first = openBusy("1.xml");
    EXPECT_EQ(&openBusy("2.xml"), &first);
    EXPECT_EQ(first.info.level, "2.xml");
    // The one timer is the interval of the second onCreate(); the first interval and the timeout
    // from onHide() are gone.
    EXPECT_EQ(first.timerMgr.activeCount(), 1);
}

TEST_F(Scenes, TheWayBackFollowsFromTheScenesName) {
    const std::pair<SceneDescriptor, std::string> cases[] = {{SceneInfo::gallery(), sceneNames::gallery},
                                                             {SceneInfo::level_select(1, "x"), sceneNames::select},
                                                             {SceneInfo::webview(), sceneNames::home}};
    for (const auto& [from, back] : cases) {
        app.scenes.gotoScene(from);
        // The build scene has to be opened in between, as this makes the scene under test the
        // previous one.
        openBusy("1.xml");
        app.scenes.setGameBackScene(SceneHelper::Which::Previous);
        EXPECT_EQ(SceneInfo::back(app.scenes.getGameBackScene()).name, back);
    }
}

TEST_F(Scenes, ScriptsOpenEntriesByName) {
    const auto build = describeScene("build", {{"level", "1.xml"}, {"dataPath", "data/x"}, {"pageNo", "3"}});
    EXPECT_THAT(std::get<BuildParams>(build->params), testing::FieldsAre(3, "1.xml", "data/x"));
    EXPECT_FALSE(describeScene("nowhere"));
    // A known name is still refused when a parameter does not suit it.
    EXPECT_FALSE(describeScene("home", {{"level", "1.xml"}}));
    EXPECT_FALSE(describeScene("home", {{"pageNo", "two"}}));
    // This name does get a description; the refusal comes only when the scene is to be opened.
    EXPECT_THROW(app.scenes.gotoScene(*describeScene("test.test3")), Error);
}

}  // namespace
}  // namespace tw::test
