/*
 * Cuts sheet pictures into frames and wraps each in a sprite with a single sequence. Splashes give
 * the top of every frame by hand, while the spark and the bomb have theirs worked out from a
 * regular grid. The sprites belong to the parent group, and the caller starts them.
 */
#include "attic/hud/sprays.h"

#include "frame/settings/assets.h"
#include "runtime/display/stage.h"
#include "runtime/render/graphics.h"

namespace tw::attic {
namespace {

/// A column of frames of one size.
struct SpraySheet {
    std::string_view picture;
    Size size;
    Size frame;
    // Listed one by one because the gaps differ: in the first splash the tops are 220 apart, but
    // the last two only 216.
    std::vector<double> frameTops;
    Milliseconds time;
};

/// Frames of one size side by side, row after row.
struct GridSheet {
    std::string_view picture;
    Size frame;
    int frames;
    int across;
    // Comes without frames, which `addGrid` appends in reading order.
    Sprite::Sequence sequence;
};

Sprite& addGrid(Group& parent, GridSheet grid) {
    // Rounds up, so a last row that is partly filled still counts: 5 frames at 4 across make 2
    // rows. `across` must not be 0.
    const int rows = (grid.frames + grid.across - 1) / grid.across;
    ImageSheet::Options cuts{.contentSize = Size{grid.frame.width * grid.across, grid.frame.height * rows}};
    for (int at = 0; at < grid.frames; ++at) {
        // With 4 across and frames of 280, `at` 5 is column 1 of row 1, so its corner is (280,
        // 280).
        cuts.frames.push_back({grid.frame.width * (at % grid.across), grid.frame.height * (at / grid.across),
                               grid.frame.width, grid.frame.height});
        // Sequences number their frames from 1, while `at` starts from 0.
        grid.sequence.frames.push_back(at + 1);
    }
    const auto sheet = parent.stage().graphics().loadSheet(image(grid.picture), std::move(cuts)).value();
    return parent.add<Sprite>(sheet, std::vector{std::move(grid.sequence)});
}

Sprite& addSpray(Group& parent, const SpraySheet& spray) {
    constexpr double frameLeft = 8;
    ImageSheet::Options cuts{.contentSize = spray.size};
    Sprite::Sequence sequence{.name = "spray", .time = spray.time, .loopCount = 1};
    for (const double top : spray.frameTops) {
        cuts.frames.push_back({frameLeft, top, spray.frame.width, spray.frame.height});
        // The size after the push is the number, from 1, of the frame just added.
        sequence.frames.push_back(static_cast<int>(cuts.frames.size()));
    }
    const auto sheet = parent.stage().graphics().loadSheet(image(spray.picture), std::move(cuts)).value();
    return parent.add<Sprite>(sheet, std::vector{std::move(sequence)});
}

}  // namespace

Sprite& createSpray1(Group& parent) {
    return addSpray(parent, {.picture = "/scene/penguin/sea_spray.png",
                             .size = {408, 1096},
                             .frame = {397, 211},
                             .frameTops = {8, 228, 448, 668, 884},
                             .time = 500ms});
}

Sprite& createSpray2(Group& parent) {
    return addSpray(parent, {.picture = "/scene/penguin/spray_sheet.png",
                             .size = {356, 1428},
                             .frame = {348, 170},
                             .frameTops = {8, 188, 364, 544, 720, 900, 1076, 1256},
                             .time = 600ms});
}

Sprite& createSpray(Group& parent) {
    return addSpray(parent, {.picture = "/scene/penguin/ani_spray.png",
                             .size = {400, 1872},
                             .frame = {392, 162},
                             .frameTops = {8, 180, 348, 520, 688, 860, 1028, 1200, 1368, 1540, 1708},
                             .time = 900ms});
}

Sprite& createSpark(Group& parent) {
    // No `loopCount` is given, as the spark has to flicker until its owner pauses it.
    return addGrid(parent, {.picture = "/scene/penguin/fuse_spark.png",
                            .frame = {96, 96},
                            .frames = 4,
                            .across = 4,
                            .sequence = {.name = "spark", .time = 240ms}});
}

Sprite& createBomb(Group& parent) {
    // The sheet's size is derived as 1120 by 560, and the picture has to match it. The single loop
    // matters to `TimeLine`, which waits for the sprite to stop playing.
    return addGrid(parent, {.picture = "/scene/penguin/bomb_blast.png",
                            .frame = {280, 280},
                            .frames = 8,
                            .across = 4,
                            .sequence = {.name = "bomb", .time = 640ms, .loopCount = 1}});
}

}  // namespace tw::attic
