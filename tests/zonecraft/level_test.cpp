/*
 * Writes small level documents for the tests and loads them through the real loader. The entry
 * builders make JSON trees out of full defaults with the caller's changes merged in last, and
 * plist turns a finished tree into property list text. The constructor puts the sheet document and
 * its picture in place first, since the sprites refer to both by name; writeLevel then writes the
 * same level file anew for each level, and load reads it back. make goes a shorter way, from a
 * single entry to a sprite on the stage without a level.
 */
#include "zonecraft/level_test.h"

#include "runtime/render/png_codec.h"

namespace tw::test {

namespace {

// The order counts: sheetDocument places the frames from left to right in it, and sheetImage
// colors the thirds of the picture to match.
const char* const frameNames[] = {"red", "green", "blue"};

Json animationEntry(const std::string& name, const std::vector<std::pair<std::string, double>>& frames) {
    Json entry = with({{"UniqueName", name}}, R"({"SheetName": "toys", "SheetImage": "toys.png", "DelayPerUnit": 0.1,
        "Repetitions": 1, "Loop": false, "RestoreOriginalFrame": false, "StartAtLaunch": true})");
    for (const auto& [frame, units] : frames) {
        entry["Frames"].push_back(
            with({{"spriteframe", frame}, {"delayPerUnit", units}, {"notifications", {{"shows", frame}}}},
                 R"({"offset": "{0, 0}", "Frame": "{{0, 0}, {0, 0}}", "TextureOffset": "{0, 0}",
                                           "IsRotated": false, "SpriteSize": "{0, 0}"})"));
    }
    return entry;
}

Json sheetDocument() {
    Json sheet{{"SheetName", "toys"}, {"NpotSize", "{120, 20}"}};
    for (int left = 0; const char* name : frameNames) {
        Json entry =
            spriteEntry(name, {}, R"({"UniqueName": null, "FCSceneName": null, "PhysicProperties": {"Type": 1}})");
        entry["FCSpriteName"] = entry["TextureProperties"]["Name"] = name;
        // Doubled braces print as single ones, and the exchange hands out the old left edge before
        // moving it on: "{{0, 0}, {40, 20}}" first, then the same with 40 and 80.
        entry["TextureProperties"]["Frame"] = fmt::format("{{{{{}, 0}}, {{40, 20}}}}", std::exchange(left, left + 40));
        sheet["Sheet_Sprites_Info"][name] = entry;
    }
    return {
        {"SHEETS_INFO", Json::array({sheet})},
        {"FC_ANIMATIONS_LIST",
         {animationEntry("blink", {{"red", 1}, {"green", 2}, {"blue", 1}}), animationEntry("flash", {{"blue", 1}})}}};
}

std::string sheetImage() {
    constexpr Pixel colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    Bitmap bitmap({120, 20});
    // The remainder starts again with each row of 120 pixels, and the division picks the third:
    // pixel 130 is column 10 of the second row, and 10 / 40 = 0 is red.
    for (int i = 0; Pixel & pixel : bitmap.pixels()) pixel = colors[i++ % 120 / 40];
    return encodePng(bitmap).value();
}

}  // namespace

std::string plist(const Json& value) {
    if (value.is_string()) return fmt::format("<string>{}</string>\n", value.get<std::string>());
    if (value.is_boolean()) return fmt::format("<{}/>\n", value.dump());
    // JSON keeps whole and fractional numbers apart, so 1 becomes an integer element and 0.5 a
    // real one.
    if (value.is_number())
        return fmt::format("<{0}>{1}</{0}>\n", value.is_number_float() ? "real" : "integer", value.dump());
    std::string body;
    // Arrays and objects share the recursion, but only an object's items get a key before them. An
    // empty list still gives an array element, and so does a null left in the tree.
    for (const auto& item : value.items()) {
        if (value.is_object()) body += fmt::format("<key>{}</key>\n", item.key());
        body += plist(item.value());
    }
    return fmt::format("<{0}>\n{1}</{0}>\n", value.is_object() ? "dict" : "array", body);
}

Json with(Json base, std::string_view changes) {
    // A merge patch goes down into nested objects but replaces arrays whole: {"PhysicProperties":
    // {"Type": 0}} changes the type and keeps the shapes, while a new "FC_ComplexShapes" would
    // drop the old box.
    base.merge_patch(Json::parse(changes));
    return base;
}

Json spriteEntry(const std::string& name, Vec2 position, std::string_view changes) {
    const Json entry =
        with({{"UniqueName", name}, {"TextureProperties", {{"Position", zc_pointToString(position)}}}}, R"({
        "NodeType": "ZCSprite", "FCSpriteName": "red", "FCSheetName": "toys", "FCSceneName": "toys.pfcs",
        "SheetImage": "toys.png",
        "TextureProperties": {"Scale": "{1, 1}", "FlipX": false, "FlipY": false, "Angle": 0, "Opacity": 1,
            "IsDrawable": true, "Color": "{{1, 1}, {1, 1}}", "ZOrder": 0, "Tag": 0},
        "PhysicProperties": {"Type": 2, "HandledByFC": false, "FixedRot": false, "IsBullet": false, "CanSleep": true,
            "LinearDamping": 0, "AngularDamping": 0, "AngularVelocity": 0, "GravityScale": 1, "LinearVelocity": "{0, 0}",
            "FC_ComplexShapes": [{"Name": "box", "Tag": 5, "Category": 1, "Mask": 65535, "Group": 0, "Density": 1,
                "Friction": 0.5, "Restitution": 0, "IsSensor": false, "Fixture": [], "IsCircle": false,
                "ZCWidth": 40, "ZCHeight": 20, "ZCShapePositionOffset": "{0, 0}"}]}})");
    // Merged last, so that the caller's values win over the defaults above.
    return with(entry, changes);
}

Json bezierEntry(const std::string& name, const std::vector<Vec2>& points, std::string_view changes) {
    Json entry = with({{"TextureProperties", {{"UniqueName", name}}}}, R"({"NodeType": "ZCBezier",
        "TextureProperties": {"Tag": 0, "ZOrder": 0, "IsClosed": false, "IsTile": false, "IsSimpleLine": true,
            "IsPath": true, "IsDrawable": true, "Color": "{{0, 0}, {0, 0}}", "LineWidth": 8, "LineColor": "{{1, 1}, {0, 0}}"},
        "PhysicsProperties": {"Type": 3, "Density": 2, "Friction": 0.5, "Restitution": 0, "Category": 1, "Mask": 65535,
            "Group": 0, "TileVertices": [], "FixedRot": false, "IsSensor": false}})");
    // Both control points hang 100 below their ends, so a piece drawn as a curve is 0.75 * 100 =
    // 75 lower in its middle: one from (100, 1600) to (700, 1600) has its lowest point at (400,
    // 1675).
    constexpr Vec2 sag{0, 100};
    // Each curve joins a point to the one before it, so three points give two curves. Fewer than
    // two points leave the entry without "Curves".
    for (size_t i = 1; i < points.size(); ++i) {
        entry["TextureProperties"]["Curves"].push_back({{"StartPoint", zc_pointToString(points[i - 1])},
                                                        {"StartControlPoint", zc_pointToString(points[i - 1] + sag)},
                                                        {"EndControlPoint", zc_pointToString(points[i] + sag)},
                                                        {"EndPoint", zc_pointToString(points[i])}});
    }
    return with(entry, changes);
}

Json groupEntry(const std::string& nodeType, const std::string& name, std::vector<Json> children) {
    return {{"NodeType", nodeType},
            {"UniqueName", name},
            {"ZOrder", 0},
            {"SheetImage", ""},
            {"Children", std::move(children)}};
}

LevelTest::LevelTest()
    : AppTest({}, [](Engine::Options& options) { options.roots.resource = options.roots.documents; }) {
    writeDocument("levels/sprites/toys.pfcs", plist(sheetDocument()));
    writeDocument("levels/sprites/toys.png", sheetImage());
    front.setLevelPath("levels");
    engine.physics.start();
}

void LevelTest::writeLevel(std::vector<Json> children, const Json& changes) {
    Json root = with({{"Author", LevelDocument::author}},
                     R"({"CreatedWith": "Zonecraft", "Gravity": "{0, 0}", "JOINTS_INFO": [], "PARALLAX_INFO": []})");
    root["NODES_INFO"].push_back(groupEntry("ZCLayer", "MAIN_LAYER", std::move(children)));
    // Merged after the nodes are in, so a "NODES_INFO" among the changes replaces MAIN_LAYER
    // together with its children.
    root.merge_patch(changes);
    writeDocument("levels/test.pzcs", plist(root));
}

// A level comes back even when its document is refused; its layer is then null.
std::unique_ptr<LoadedLevel> LevelTest::load(std::vector<Json> children, const Json& changes) {
    writeLevel(std::move(children), changes);
    return front.loadLevel("test", {.isPhysics = true, .startAllPaths = true});
}

ZCSprite* LevelTest::make(const Json& entry) {
    return spriteWithDictionary(levels, stage, ZCDictionary::fromText(plist(entry)));
}

}  // namespace tw::test
