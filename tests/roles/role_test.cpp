/*
 * Checks skeletons as display objects at three depths: the images of a tiny puppet written in the
 * code, the events of a role whose animation holds nothing else, and the real rocket drawn to
 * pictures. The first calls spineUpdate by hand, while the others let the app's frames pass. Both
 * role fixtures make the documents folder the resource folder, so that a skeleton written by the
 * test is the one the role loads. Object and listener counts taken before a role is made show
 * whether it left anything behind.
 */
#include "roles/role.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/display/shapes.h"
#include "runtime/render/png_codec.h"
#include "runtime/skeleton/skeleton_reader.h"
#include "support/app_test.h"
#include "support/paths.h"

namespace tw::roles {
namespace {

using testing::ElementsAre;

// Slot names are read as pairs of key and value: name_trunk_body_1 is named trunk and has body 1.
// The second slot has two names and ends in a key without a value.
constexpr std::string_view puppet = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 40, "y": 20}],
  "slots": [{"name": "name_trunk_body_1", "attachment": "trunk", "color": "ffffff80"},
            {"name": "name_arm-1_name_wing_wheel_1_odd", "bone": "arm", "attachment": "arm"}],
  "skins": {"default": {"name_trunk_body_1": {"trunk": {}}, "name_arm-1_name_wing_wheel_1_odd": {"arm": {}}}},
  "animations": [
    {"name": "shrink", "bones": {"arm": {"scale": [{"x": 0, "y": 0, "curve": "step"}, {"time": 0.15, "x": 2, "y": 2}]}}},
    {"name": "swap", "drawOrder": [{"slots": ["name_arm-1_name_wing_wheel_1_odd", "name_trunk_body_1"]}]},
    {"name": "blink", "slots": {"name_trunk_body_1": {"attachment": [{}, {"time": 0.1, "name": "trunk"}]}}}]
})";

class SkeletonViews : public test::EngineTest {
protected:
    SkeletonViews() {
        // Must be set before the update below, which brings up the images; a plain rectangle
        // stands for each picture, so no image files are needed.
        spine.createImage = [](SlotImage& image, const SlotAttachment&) {
            image.add<Rect>(Size{10, 10});
            return SkeletonView::Dressed::Shown;
        };
        spine.updateWorldTransform();
    }

    std::vector<std::string> stacking() const {
        std::vector<std::string> names;
        for (const SlotImage* image : spine.childrenOf<SlotImage>()) names.push_back(image->name);
        return names;
    }

    SpineObject& spine = stage.add<SpineObject>(parseSkeleton(puppet).value());
};

TEST_F(SkeletonViews, SlotNamesCarrySettings) {
    // The slot's second name finds its settings too.
    EXPECT_TRUE(spine.setting.equalTo("wing", "wheel", "1"));
    // A key without a value reads as absent.
    EXPECT_EQ(spine.setting.valueByKey("arm-1", "odd"), std::nullopt);
    EXPECT_THAT(spine.getWheels(), ElementsAre(spine.objectByUniqueName("arm-1")));
    EXPECT_THAT(spine.objectsByKey("body"), ElementsAre(spine.objectByUniqueName("trunk")));
    EXPECT_THAT(spine.getBinding(), testing::IsEmpty());
}

TEST_F(SkeletonViews, ImagesFollowThePoseAndKeepOthersOffsets) {
    SlotImage& arm = *spine.objectByUniqueName("arm-1");
    // An offset added from outside must outlast the updates, even while the scale is 0: the bone
    // at (40, 20), with y turned over, plus (1, 1) gives (41, -19).
    arm.translate({1, 1});
    spine.skeleton.color.a = 0.5;
    AnimationPlayer::play(spine, "shrink");
    // At 0.1 s the stepped 0 still holds; at 0.2 s the key at 0.15 s has set 2.
    spine.spineUpdate(100ms);
    EXPECT_EQ(arm.xScale(), 0);
    spine.spineUpdate(100ms);
    EXPECT_EQ(arm.xScale(), 2);
    EXPECT_THAT(arm.position(), test::IsAt(41, -19));
    // The slot's alpha of 0x80 is about 0.5, and the skeleton's 0.5 halves it.
    EXPECT_NEAR(spine.objectByUniqueName("trunk")->alpha(), 0.25, 0.01);

    stage.markDrawn();
    // The animation has passed its last key, so the pose is the same and the update must not ask
    // for a redraw.
    spine.spineUpdate(100ms);
    EXPECT_FALSE(stage.needsRedraw());
}

TEST_F(SkeletonViews, ImagesComeGoAndRestackWithTheAnimation) {
    AnimationPlayer::play(spine, "blink");
    spine.spineUpdate(50ms);
    EXPECT_THAT(stacking(), ElementsAre("arm-1"));
    spine.spineUpdate(50ms);
    // The returned image goes back beneath the arm, where the slot order puts it, not on top.
    EXPECT_THAT(stacking(), ElementsAre("trunk", "arm-1"));
    AnimationPlayer::play(spine, "swap");
    spine.spineUpdate(50ms);
    EXPECT_THAT(stacking(), ElementsAre("arm-1", "trunk"));
}

/// Over resources of its own: one skeleton whose animation is nothing but events.
class RoleEvents : public test::AppTest {
protected:
    RoleEvents() : AppTest({}, [](Engine::Options& options) { options.roots.resource = options.roots.documents; }) {
        writeDocument("assets/spine/shape/mime/export/skeleton.json", R"({"animations": [
            {"name": "act", "duration": 1, "events": [{"name": "action_show"}, {"name": "audio_a|b"},
              {"time": 0.1, "name": "action_fade_out", "int": 300}, {"time": 0.5, "name": "bow", "int": 7},
              {"time": 0.5, "name": "encore"}]},
            {"name": "rest", "duration": 0.5}]})");
    }

    GameContext ctx{app};
};

TEST_F(RoleEvents, ShowFadeAndReachTheCaller) {
    auto& role = stage.add<Role>(ctx, "mime");
    std::vector<std::string> heard;
    role.playAnim("act", {.trackIndex = 1,
                          .onComplete = [&] { heard.emplace_back("done"); },
                          .onEvent =
                              [&](int track, const AnimationEvent& event) {
                                  heard.push_back(fmt::format("{} on {}", event.name, track));
                              }});
    role.spine().addAnimationByName(1, "rest", true);
    // Playing alone has not shown the role: action_show takes effect in a later frame.
    EXPECT_FALSE(role.isVisible());
    wait(600ms);
    EXPECT_TRUE(role.isVisible());
    // The fade began at 0.1 s and takes 300 ms, so it is over by 0.4 s; the role stays visible
    // with alpha 0.
    EXPECT_EQ(role.alpha(), 0);
    // The events beginning with action_ and audio_ are not passed on to the listener.
    EXPECT_THAT(heard, ElementsAre("bow on 1", "encore on 1"));
    wait(300ms);  // the mix starts the queued one early
    EXPECT_EQ(role.spine().getCurrentAnimationName(1), "rest");
}

TEST_F(RoleEvents, MayRemoveTheRole) {
    const size_t objects = stage.objectCount();
    const size_t listeners = engine.enterFrame.size();
    auto& role = stage.add<Role>(ctx, "mime");
    int events = 0;
    // The role goes in the middle of its own events: bow and encore fall on the same time, and
    // encore is no longer delivered. The reference must not be used after that.
    role.playAnim("act", {.onEvent = [&](int, const AnimationEvent&) { ++events, role.removeSelf(); }});
    wait(1s);
    EXPECT_EQ(events, 1);

    // A constructor that throws must leave no child and no frame listener.
    EXPECT_THROW(stage.add<Role>(ctx, "nobody"), Error);
    EXPECT_THROW(stage.add<Role>(ctx, "attachments/../mime"), Error);
    EXPECT_EQ(stage.objectCount(), objects);
    EXPECT_EQ(engine.enterFrame.size(), listeners);
}

/// The rocket of the levels, with one more animation that is nothing but events. Its pictures are saved as
/// build/release/tests/role-*.png, for a person to look at.
class RoleOnScreen : public test::AppTest {
protected:
    RoleOnScreen()
        : AppTest({}, [](Engine::Options& options) {
              // Runs while the base is being built, before this class has members, so copyBaked is
              // static and works from its argument.
              options.roots.resource = options.roots.documents;
              copyBaked(options.roots.documents);
          }) {
        const std::string skeletonFile = "assets/spine/shape/rocket/export/skeleton.json";
        // The copy is read, extended and written over, so the build's own file stays as it was.
        auto skeleton = nlohmann::json::parse(engine.files.read(skeletonFile).value());
        skeleton["animations"].push_back(nlohmann::json::parse(R"({"name": "act", "duration": 3, "events": [
            {"time": 0.2, "name": "action_show"}, {"time": 0.8, "name": "launch"},
            {"time": 2, "name": "action_fade_out", "int": 300}, {"time": 2.6, "name": "leave"}]})"));
        writeDocument(skeletonFile, skeleton.dump());
    }

    /// Makes the documents the resources, with the rocket and the table of pictures that the game bakes.
    static void copyBaked(const std::filesystem::path& documents) {
        namespace fs = std::filesystem;
        const fs::path baked = test::buildFolder();
        fs::create_directories(documents / "assets/spine/shape");
        fs::copy_file(baked / "assets/image_info.json", documents / "assets/image_info.json");
        fs::copy(baked / "assets/spine/shape/rocket", documents / "assets/spine/shape/rocket",
                 fs::copy_options::recursive);
    }

    /// How many pixels the role colours, and the picture saved under `name`.
    size_t look(const std::string& name) {
        const Bitmap screen = engine.graphics.screenshot(stage);
        std::ofstream(test::buildFolder() / "tests" / fmt::format("role-{}.png", name), std::ios::binary)
            << encodePng(screen).value();
        // A pixel counts once it has some red, so the background has to be black.
        return static_cast<size_t>(std::ranges::count_if(screen.pixels(), [](Pixel pixel) { return pixel.r > 0; }));
    }

    GameContext ctx{app};
};

TEST_F(RoleOnScreen, PlaysMixesQueuesAndLeavesInItsOwnEvent) {
    engine.graphics.setClearColor(Color::black());
    const size_t objects = stage.objectCount();
    const size_t listeners = engine.enterFrame.size();
    auto& role = stage.add<Role>(ctx, "rocket");
    role.setPosition(app.screen.center());
    std::vector<std::string> heard;
    role.playAnim("normal", {.loops = true});
    // A play takes over the events of every track, so the launch hands the listener on.
    std::function<void(int, const AnimationEvent&)> listen = [&](int, const AnimationEvent& event) {
        heard.push_back(event.name);
        if (event.name == "launch") {
            role.playAnim("trigger", {.onEvent = listen});
            role.spine().addAnimationByName(0, "normal", true);
        }
        if (event.name == "leave") role.removeSelf();
    };
    role.playAnim("act", {.trackIndex = 1, .onEvent = listen});
    EXPECT_EQ(look("0-hidden"), 0u);
    // In act the role is shown at 0.2 s, launched at 0.8 s, faded from 2 s to 2.3 s and removed at
    // 2.6 s. The looks fall between these, at 0.5, 1.1, 1.7 and 2.5 s.
    wait(500ms);
    const size_t resting = look("1-shown");
    EXPECT_GT(resting, 1000u);
    wait(600ms);
    EXPECT_EQ(role.spine().getCurrentAnimationName(0), "trigger");
    const size_t flying = look("2-launched");
    EXPECT_NE(flying, resting);
    wait(600ms);
    EXPECT_EQ(role.spine().getCurrentAnimationName(0), "normal") << "queued behind the launch";
    look("3-back");
    wait(800ms);
    EXPECT_EQ(look("4-faded"), 0u);
    wait(500ms);
    EXPECT_THAT(heard, ElementsAre("launch", "leave"));
    EXPECT_EQ(stage.objectCount(), objects);
    EXPECT_EQ(engine.enterFrame.size(), listeners);
}

}  // namespace
}  // namespace tw::roles
