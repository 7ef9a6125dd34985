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
    std::vector<double> frameTops;
    Milliseconds time;
};

Sprite& addSpray(Group& parent, const SpraySheet& spray) {
    constexpr double frameLeft = 8;
    ImageSheet::Options cuts{.contentSize = spray.size};
    Sprite::Sequence sequence{.name = "spray", .time = spray.time, .loopCount = 1};
    for (const double top : spray.frameTops) {
        cuts.frames.push_back({frameLeft, top, spray.frame.width, spray.frame.height});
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

}  // namespace tw::attic
