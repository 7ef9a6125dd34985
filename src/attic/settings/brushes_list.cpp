/*
 * Lays out the eleven brushes of a painting toolbar. The toolbar's width and that of a brush image
 * follow the screen; the rest is a fixed table.
 */
#include "attic/settings/brushes_list.h"

#include <cmath>

namespace tw::attic {

BrushesList brushesList(const Screen& screen) {
    constexpr double baseY = 75;
    const double toolbarWidth = screen.RW - 200;
    // An image takes a twelfth of the toolbar, rounded down to a whole number: an RW of 1130 gives
    // a toolbar of 930, and 77.5 becomes 77.
    return {.toolbarWidth = toolbarWidth,
            .imageSize = {std::floor(toolbarWidth / 12), 110},
            .imageRealWidth = 102,
            .brushes = {
                {.color = "ffa6ac", .image = "ffa6ac_1", .y = baseY - 198},
                {.color = "ffde00", .image = "ffde00_2", .y = baseY - 165},
                {.color = "ff7300", .image = "ff7300_3", .y = baseY},
                {.color = "da0501", .image = "da0501_4", .y = baseY - 132},
                {.color = "b6db00", .image = "b6db00_5", .y = baseY - 99},
                {.color = "56bf00", .image = "56bf00_6", .y = baseY - 66},
                {.color = "00ccff", .image = "00ccff_7", .y = baseY - 33, .selected = true},
                {.color = "009dfe", .image = "009dfe_8", .y = baseY},
                {.color = "9b68ee", .image = "9b68ee_9", .y = baseY + 33},
                {.color = "ffffff_", .image = "ffffff_10", .y = baseY + 66, .memberColor = "c0c0c0"},
                {.color = "000000_", .image = "000000_11", .y = baseY + 99},
            }};
}

}  // namespace tw::attic
