/*
 * Checks that the built assets agree with one another: every part named by a toolbar layout, a
 * course or the conversion of old cars must have its pictures. Names pass through `recoloured`,
 * which picks the colour of a brick, and `pathIn`, which turns them into paths; `expectImage` then
 * looks for each path both in the image table and on the disk. The last test goes into the
 * pictures themselves and counts the opaque regions of each white brick.
 */
#include <fstream>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "car/document/compatibility.h"
#include "runtime/render/png_codec.h"
#include "support/paths.h"

namespace tw {
namespace {

// These paths start at the build folder and serve unchanged as keys of the image table, so they
// include "assets". Paths given to `readAsset` leave it out, as that function adds it.
constexpr std::string_view images = "assets/images/scene/draw/blocks";
constexpr std::string_view outlines = "assets/images/scene/draw/blocks_ext";
constexpr std::string_view thumbnails = "assets/levels/blocks/images";
// White has to stay first: parts that are not bricks are checked with the first entry alone.
constexpr std::array colours = {"white", "red",       "tangerine", "orange", "yellow", "green",
                                "blue",  "dark_blue", "violet",    "pink",   "black"};

nlohmann::json readAsset(const std::string& path) {
    // A missing file gives the parser empty input, which makes it throw, so the test fails rather
    // than going on with no data.
    return nlohmann::json::parse(std::ifstream(test::buildFolder() / "assets" / path));
}

std::string pathIn(std::string_view folder, const std::string& part) {
    // The subfolder is the name up to its first dash, so "blocks-a-white-1" lies in "blocks". A
    // name without a dash is its own subfolder.
    return fmt::format("{}/{}/{}.png", folder, part.substr(0, part.find('-')), part);
}

/// Leaves anything but a brick as it is.
std::string recoloured(std::string part, std::string_view colour) {
    if (!part.starts_with("blocks-")) return part;
    // The colour lies between the second dash and the last: in "blocks-a-white-1" it starts at 9
    // and ends before 14. A brick's name therefore needs at least three dashes, and a colour may
    // have underscores but no dash.
    const size_t start = part.find('-', part.find('-') + 1) + 1;
    return part.replace(start, part.rfind('-') - start, colour);
}

class BakedParts : public testing::Test {
protected:
    void expectImage(const std::string& path) const {
        EXPECT_TRUE(imageTable_.contains(path)) << path;
        EXPECT_TRUE(exists(test::buildFolder() / path)) << path;
    }

    void expectPart(const std::string& name) const {
        expectImage(pathIn(images, name));
        expectImage(pathIn(thumbnails, name));
    }

    void expectToolbar(std::string_view id, const std::string& sheet, std::string_view colour = "white") const {
        // `auto` copies the list out of the parsed document, which is a temporary; a reference
        // would dangle after this line.
        const auto icons = readAsset(fmt::format("layout/{}.json", id)).at("layout").at(0).at("children");
        const auto frames = readAsset("images/sprite/" + sheet + ".json").at("frameIndex");
        // An empty list would let the loop below pass without checking anything.
        EXPECT_FALSE(icons.empty()) << id;
        expectImage("assets/images/sprite/" + sheet + ".png");
        for (const auto& icon : icons) {
            const std::string name = recoloured(icon.at("key"), colour);
            EXPECT_TRUE(frames.contains(name)) << name;
            expectPart(name);
        }
    }

private:
    nlohmann::json imageTable_ = readAsset("image_info.json");
};

TEST_F(BakedParts, EveryToolbarIconHasItsFrameAndItsPart) {
    for (const std::string colour : colours) {
        expectToolbar("1", "blocks/normal/" + colour, colour);
        expectToolbar("4", "blocks/window/" + colour, colour);
    }
    expectToolbar("2", "equips/tire");
    expectToolbar("3", "equips/light");
    expectToolbar("5_1", "pasters/mix");
    expectToolbar("5_2", "pasters/letter");
    expectToolbar("5_3", "pasters/character");
    expectToolbar("5_4", "pasters/mix2");
}

TEST_F(BakedParts, EveryCourseHasItsPicturesPartsAndOutlines) {
    for (int key = 1; key <= 58; ++key) {
        // With these two keys left out, 56 courses are checked.
        if (key == 14 || key == 20) continue;
        expectImage(fmt::format("assets/course/{}/thumb.png", key));
        expectImage(fmt::format("assets/course/{}/body.png", key));
        const auto car = readAsset(fmt::format("course/{}/data.json", key));
        for (const auto& part : car.at("children")) {
            expectPart(part.at("name"));
            // Outlines are looked up in white whatever the brick's colour, while the pictures
            // above must exist in the colour the course uses.
            expectImage(pathIn(outlines, recoloured(part.at("name"), "white")));
        }
    }
}

TEST_F(BakedParts, EveryPartThatAnOldCarIsConvertedToExists) {
    const auto names = car::realNames();
    EXPECT_GT(names.size(), 100u);
    for (const std::string& name : names) {
        // A brick is checked in all eleven colours and any other part once, under its own name.
        for (const std::string colour : std::span(colours).first(name.starts_with("blocks-") ? colours.size() : 1)) {
            expectPart(recoloured(name, colour));
        }
    }
}

/// Opaque pixels that touch each other side by side, counted from the first.
int regionsOf(const Bitmap& bitmap) {
    constexpr uint8_t opaque = 128;
    std::vector<bool> seen(bitmap.pixels().size());
    int regions = 0;
    for (int start = 0; start < std::ssize(seen); ++start) {
        if (seen[start] || bitmap.pixels()[start].a < opaque) continue;
        ++regions;
        std::vector<int> open{start};
        // Pixels are marked when they are put on the stack, not when taken off, so none is stacked
        // twice.
        seen[start] = true;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const int x = at % bitmap.width();
            const int y = at / bitmap.width();
            for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                const int next = (y + dy) * bitmap.width() + x + dx;
                // `contains` has to come first, as it guards the indexing and stops the fill from
                // wrapping round an edge. In a bitmap 10 wide, the right neighbour of pixel 9
                // would be index 10, the first pixel of the next row.
                if (!bitmap.contains(x + dx, y + dy) || seen[next] || bitmap.pixels()[next].a < opaque) continue;
                seen[next] = true;
                open.push_back(next);
            }
        }
    }
    return regions;
}

// Its traced outline is its body in the physics, so a second region would be left out of it.
TEST_F(BakedParts, EveryBrickIsOneOpaqueRegion) {
    int bricks = 0;
    for (const auto& file : std::filesystem::directory_iterator(test::buildFolder() / images / "blocks")) {
        const std::string name = file.path().filename();
        if (name.find("-white-") == name.npos || name.find('@') != name.npos) continue;
        std::stringstream content;
        content << std::ifstream(file.path(), std::ios::binary).rdbuf();
        const auto bitmap = decodePng(content.str());
        ASSERT_TRUE(bitmap) << name;
        EXPECT_EQ(regionsOf(*bitmap), 1) << name;
        ++bricks;
    }
    // Guards against a name filter that matches nothing, which would let the loop pass empty.
    EXPECT_GT(bricks, 30);
}

}  // namespace
}  // namespace tw
