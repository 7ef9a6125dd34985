#pragma once

#include <fmt/format.h>

#include "car/document/car_document.h"
#include "car/parts/part_name.h"

namespace tw::test {

/// A car of 150 parts, for measuring the editor: a wall of 14 x 9 small bricks from (126, 564) to (1890, 1410), with
/// 17 stickers on it and 7 wheels below. Store it as a "data.json" with `car::encodeCarDocument`.
inline car::CarDocument crowdedCar() {
    constexpr Size brick{126, 94};
    car::CarDocument document{.gridScale = 3.125};
    const auto addLoose = [&](std::string name, Vec2 center) {
        const car::BlockType type = car::getBlockType(name);
        document.children.push_back({.name = std::move(name), .blockType = type, .position = center, .scale{0.4, 0.4}});
    };

    for (int row = 15; row > 6; --row) {
        for (int column = 1; column <= 14; ++column) {
            const std::string_view color = car::brickColors[(row + column) % car::brickColors.size()];
            document.children.push_back({.name = fmt::format("blocks-block-{}-9", color),
                                         .position{column * brick.width, row * brick.height},
                                         .anchor = Vec2{0, 1},
                                         .wh = brick,
                                         .gridId = car::GridId{2 * row, 2 * column + 1}});
        }
    }
    for (int i = 0; i < 17; ++i) addLoose(fmt::format("pasters-letter-nil-{:c}", 'a' + i), {200 + 100.0 * i, 700});
    for (int i = 0; i < 7; ++i) addLoose("equips-tire-1-3", {250 + 250.0 * i, 1480});
    return document;
}

}  // namespace tw::test
