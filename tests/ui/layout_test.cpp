/*
 * Follows a layout from JSON to objects on the stage: settings are read out of layer names, layers
 * are decoded and anchored, and nodes are built from the result. The plain tests need only the
 * JSON made by layer and group, while the Layout tests also use the app and stage of UiTest.
 * Settings travel inside the layer name, as in "name;key=value", so a new case is often just
 * another name.
 */
#include <nlohmann/json.hpp>

#include "ui/layout/psd_ui_manager.h"
#include "ui_test.h"

namespace tw::test {
namespace {

using namespace ui;

Json layer(std::string name, std::string key, int order, Vec2 at = {100, 200}) {
    return {{"name", name}, {"key", key},   {"order", order}, {"x", at.x},
            {"y", at.y},    {"width", 100}, {"height", 50},   {"type", "square1"}};
}

Json group(std::string name, std::vector<Json> children) {
    return {{"name", name}, {"key", "group"}, {"order", 0}, {"isGroup", true}, {"children", children}};
}

Result<LayoutDocument> decode(std::vector<Json> layers) {
    // The safe area reaches 10 px left, 20 above, 30 right and 40 below the 1000 by 2000 content.
    // Four different margins make it visible which edge an anchor used.
    return decodeLayout({{"contentWidth", 1000}, {"contentHeight", 2000}, {"layout", layers}}, {-10, -20, 1030, 2040});
}

TEST(LayoutSetting, ReadsWordsAndValuesExactly) {
    // A word without "=" is no setting, keys keep their spaces, an empty value counts as absent,
    // and text after a second "=" is dropped. The last of a repeated key wins, and "3px" reads as
    // 0 because it is not wholly a number.
    const LayoutSetting setting("start;button;a=b=c; hide=1;;=x;y=;n=1;n=-2.5;m=3px");
    EXPECT_FALSE(setting.has("button") || setting.has("hide") || setting.has("y"));
    EXPECT_TRUE(setting.isOn(" hide"));
    EXPECT_EQ(setting.find("a"), "b");
    EXPECT_EQ(setting.number("n"), -2.5);
    EXPECT_EQ(setting.number("m"), 0);
}

TEST(LayoutDecode, AnchorsLayersToTheSafeArea) {
    // An anchor shifts the layer by the margin of its edge, so R,B gives (100 + 30, 200 + 40).
    // Opposite edges add up: L,R gives x = 100 - 10 + 30 = 120. Upper and lower case mean the
    // same.
    const std::pair<std::string, Vec2> cases[] = {
        {"a", {100, 200}}, {"a;anchor=l,t", {90, 180}}, {"a;anchor=R,B", {130, 240}}, {"a;anchor=L,R", {120, 200}}};
    for (const auto& [name, position] : cases) EXPECT_EQ(decode({layer(name, "a", 1)})->layout[0].position, position);
}

TEST(LayoutDecode, RefusesBrokenDocuments) {
    EXPECT_FALSE(decodeLayout(Json::object(), {}));
    for (const char* missing : {"order", "key"}) {
        // The broken layer sits inside a group, so children must be checked too, and one bad child
        // refuses the whole document.
        Json broken = layer("a", "a", 1);
        broken.erase(missing);
        EXPECT_FALSE(decode({group("g", {broken})})) << missing;
    }
}

class Layout : public UiTest {
protected:
    LayoutNode& build(std::vector<Json> layers) {
        // The decoded result is dereferenced straight away, so pass only layers that decode.
        return PSDLoader::createLayoutNode(app, stage, "select",
                                           std::make_shared<LayoutDocument>(*decode(std::move(layers))));
    }
};

TEST_F(Layout, LayersAreStackedByOrderAndTheFirstOfANameWins) {
    LayoutNode& root = build({layer("top;rect=ff000080;hide=1;hit=1", "top", 1), layer("twin;hide=1", "twin", 2),
                              layer("twin;flipX=1;offsetX=5", "twin", 3), layer("left;load=0", "left", 4),
                              layer("spot;placeholder=1;ext=jpg", "spot", 5)});
    // Higher orders are added first and lie beneath: spot (5), twin (3), top (1). The layer with
    // load=0 makes no object. The twin of order 3 is met before that of order 2 and keeps the
    // name, as its flip and its x of 100 + 5 show.
    ASSERT_EQ(root.numChildren(), 3u);
    EXPECT_EQ(LayoutInfo::of(root.child(0)).filePath(), "assets/psd/select/images/square1.jpg");
    EXPECT_EQ(root.getChild("twin"), &root.child(1));
    EXPECT_EQ(root.child(1).scale(), (Vec2{-1, 1}));
    EXPECT_THAT(root.child(1).position(), IsAt(105, 200));
    EXPECT_TRUE(!root.child(2).isVisible() && root.child(2).isHitTestable());
}

TEST_F(Layout, BackgroundsCoverTheSafeAreaAndReferencesTakeTheirRegisteredSize) {
    LayoutNode& root = build({layer("sky;bkg=1", "sky", 2), layer("road;ref=home.psd,road", "road", 1)});
    EXPECT_NEAR(root.getChild("sky")->contentHeight(), app.screen.RH, 1e-6);
    EXPECT_EQ(root.getChild("sky")->position(), app.screen.center());
    // The size comes from the image registered for the home layout, not from the 100 by 50 written
    // in the layer.
    EXPECT_EQ(root.getChild("road")->size(), app.images.getImageInfo("assets/psd/home/images/road.png"));
}

TEST_F(Layout, AButtonGroupIsCentredWithoutMovingItsMembers) {
    LayoutNode& root = build({group("g;button=1", {layer("a", "a", 2, {100, 200}), layer("b", "b", 1, {300, 400})})});
    // The group sits midway between (100, 200) and (300, 400). To stay where it was, its member
    // "a" must therefore get the local position (-100, -100).
    EXPECT_THAT(root.child(0).position(), IsAt(200, 300));
    EXPECT_THAT(root.child(0).asGroup()->child(0).localToContent(), IsAt(100, 200));
}

TEST_F(Layout, AMissingNameStopsOnlyInDevelopment) {
    EXPECT_FALSE(stage.add<LayoutNode>({.loadPath = "home"}).getChild("cloud"));
    EXPECT_THAT([&] { stage.add<LayoutNode>({.loadPath = "home", .strict = true}).getChild("cloud"); },
                testing::ThrowsMessage<Error>("home: cloud not found!!!"));
}

TEST_F(Layout, ADocumentIsDecodedOnceWhileALayoutUsesIt) {
    LayoutNode& root = PSDLoader::createLayoutNode(app, stage, "home");
    // A weak pointer watches the document without owning it; a shared one would keep it alive and
    // make the last check fail.
    const std::weak_ptr document = PSDLoader::createLayoutJson(app, "home");
    EXPECT_EQ(document.lock().get(), root.data());
    // In test mode a document is decoded afresh even while a layout still uses the shared one.
    app.config.testMode = true;
    EXPECT_NE(PSDLoader::createLayoutJson(app, "home").get(), root.data());
    root.removeSelf();
    step();
    EXPECT_TRUE(document.expired());
}

TEST_F(Layout, TheHomeScreensStartButtonIsWiredByItsPath) {
    const PsdUiManager home(app, stage, "home");
    const DisplayObject& start = home.registerButton({"home", "start"}, noting("press"), noting("release"));
    tap(start.contentBounds().center());
    EXPECT_EQ(takeNotes(), (Notes{"press", "release"}));
    EXPECT_THROW(home.registerButton({"home", "road"}, noting("press"), noting("release")), Error);

    const auto clouds = home.getChild<LayoutNode>({"home", "yun"});
    EXPECT_EQ(home.clone(stage, {"home", "yun"}).contentBounds(), clouds->contentBounds());
}

}  // namespace
}  // namespace tw::test
