/*
 * Taps the buttons of popups and checks who is told, in what order, and whether the popup has gone
 * by then. Callbacks write into notes, and buttonOf finds a button by its place among its group's
 * buttons, so the tests depend on the order in which those buttons were added. The preview tests
 * put a course document into the documents folder, replay it and compare the parts on the player
 * with those in the file.
 */
#include "car/courses/course.h"
#include "car/storage/car_folder.h"
#include "front/galleries/entry_select.h"
#include "front/galleries/operation_preview.h"
#include "front/games/finish_panel.h"
#include "front/select/test_level_select.h"
#include "support/app_test.h"
#include "ui/buttons/ui_button.h"

namespace tw::test {
namespace {

using namespace front;
using testing::ElementsAre;
using testing::IsEmpty;

class FrontPopups : public AppTest {
protected:
    static Vec2 buttonOf(const Group& group, size_t index) {
        return group.childrenOf<ui::UiButton>().at(index)->localToContent();
    }
    Callback noting(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    MyScene scene{app};
    std::vector<std::string> notes;
};

TEST_F(FrontPopups, TheEntryPopupIsGoneBeforeItAnswersAndOnlyACancelWaits) {
    const std::string answers[] = {"edit", "race", "cancel"};
    for (size_t button = 0; button < std::size(answers); ++button) {
        Handle<EntrySelect> popup;
        const auto answer = [&](std::string note) {
            // popup is captured by reference because the callbacks are made before it is assigned.
            // A handle that still finds its object when one runs yields "too early".
            return [&, note] { notes.push_back(popup ? "too early" : note); };
        };
        popup = EntrySelect::create(scene, stage, {answer("cancel"), answer("edit"), answer("race")});
        popup->popup({.from = Vec2{300, 300}, .scale = 0.01});
        wait(300ms);
        tap(buttonOf(popup->selectGroup(), button));
        // Edit and race answer at the tap. Cancel waits until the closing is over, so notes is
        // still empty for it here.
        EXPECT_EQ(notes.empty(), answers[button] == "cancel");
        wait(300ms);
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre(answers[button]));
    }
}

TEST_F(FrontPopups, TheLevelPickerReportsANumberButNotItsClosing) {
    const size_t children = stage.numChildren();
    std::vector<int> picked;
    for (const size_t button : {1, 49, 0}) {  // the first is the close button
        createTestLevelList(app, [&](int level) { picked.push_back(level); });
        // The picker is added last, so the count taken before it opened is its index. The close
        // button holds place 0, which makes button 49 level 49.
        tap(buttonOf(*stage.child(children).asGroup(), button));
        EXPECT_EQ(stage.numChildren(), children);
    }
    EXPECT_THAT(picked, ElementsAre(1, 49));
}

TEST_F(FrontPopups, TheFinishPanelTellsTheSceneFirst) {
    struct Host final : GameHost {
        void home() override { onHome(); }
        void restart() override { onRestart(); }
        Callback onHome, onRestart;
    } host;
    host.onHome = noting("home");
    host.onRestart = noting("restart");
    const FinishPanel& panel = createFinishPanel(app, stage, host, {.homeCallBack = noting("after home")});
    tap(buttonOf(panel.view(), 0));
    tap(buttonOf(panel.view(), 1));
    // No callback for restart was given, so only the host hears the second tap.
    EXPECT_THAT(notes, ElementsAre("home", "after home", "restart"));
}

class PreviewTest : public FrontPopups {
protected:
    // course is initialised before this body runs, so its document can be read here.
    PreviewTest() { writeDocument("car/data.json", engine.files.read(course.document()).value()); }

    OperationPreview& open(const std::string& file) {
        return stage.add<OperationPreview>(scene, FilePath(file, Directory::Documents));
    }
    std::vector<std::string> partsReplayedFrom(const std::string& file) {
        OperationPreview& preview = open(file);
        preview.play();
        wait(5s);
        std::vector<std::string> names;
        for (const car::PartView* part : car::partsOf(preview.player())) names.push_back(part->name);
        preview.clearSelf();
        return names;
    }

    car::CarFolder course = car::CarFolder::course(car::courseInfo().front().key);
};

TEST_F(PreviewTest, PlaysTheRecordOrElseTheDocument) {
    const car::CarDocument document = car::readCarDocument(engine.files, course.document()).value();
    std::vector<std::string> parts;
    for (const car::PartRecord& part : document.children) parts.push_back(part.name);
    EXPECT_EQ(partsReplayedFrom("car/record.json"), parts);

    const car::AddStep unknown{.name = "../../secret"};
    writeDocument("car/record.json", car::encodeBuildRecord({.data = {unknown, stepsOf(document).front()}}));
    // The step with the unknown name is skipped and the replay goes on with the next, so one part
    // remains.
    EXPECT_THAT(partsReplayedFrom("car/record.json"), ElementsAre(parts.front()));
    EXPECT_EQ(partsReplayedFrom("car/data.json"), parts);

    writeDocument("car/record.json", "[[");
    // A record that exists but cannot be parsed yields nothing; the document stands in only when
    // the record is absent.
    EXPECT_THAT(partsReplayedFrom("car/record.json"), IsEmpty());
    EXPECT_THAT(partsReplayedFrom("nowhere/record.json"), IsEmpty());
}

TEST_F(PreviewTest, ClosingFreezesTheReplayAndLeavesNothing) {
    const size_t objects = stage.objectCount();
    const Handle preview = open("car/data.json");
    preview->play();
    wait(100ms);
    tap(buttonOf(*preview, 0));
    const Vec2 inFlight = preview->player().child(0).position();
    wait(150ms);
    ASSERT_EQ(preview->player().numChildren(), 1u);
    // Equal positions 150ms apart show that the part stopped at the tap, while the preview itself
    // is still on the stage.
    EXPECT_EQ(preview->player().child(0).position(), inFlight);
    wait(100ms);
    EXPECT_EQ(stage.objectCount(), objects);
}

}  // namespace
}  // namespace tw::test
