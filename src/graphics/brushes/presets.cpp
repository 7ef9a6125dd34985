/*
 * Holds the table of named brushes that `BaseBrush::loadPreset` takes its settings from. Each row
 * fills the fields of `BrushPreset` by position, so a new field in the middle of that struct would
 * shift the values in every row. Fields left off the end of a row take the struct's defaults. For
 * hardness, roundness and angle those are real values, 1, 1 and 0, which replace what the brush
 * had, whereas a missing mode stays absent and changes nothing.
 */
#include "graphics/brushes/presets.h"

#include <fmt/core.h>

#include "frame/settings/assets.h"

namespace tw::graphics {
namespace {

// Leaves a setting as the brush had it, so the outcome can depend on the preset loaded before:
// "brush11" loaded after "brush10" into the same brush still tracks the direction of the stroke.
// It fits the optional fields only; `minimalSize` and `previewType` need a real value.
constexpr auto keep = std::nullopt;

// Turns bare names into picture paths, so "ps1" becomes the image at "/brushes/ps1.png". Several
// names give a brush variety, since `BaseBrush::apply` picks one of them for each mesh.
FillPaint images(std::initializer_list<std::string_view> names) {
    BrushImages paths;
    for (const std::string_view name : names) paths.push_back(image(fmt::format("/brushes/{}.png", name)));
    return paths;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Look brushes up by key, not by name: "brush02" and "brush09" are both named "fur". An
// unknown key makes `at` throw. Spacing is a share of the size, so "brush01" sets its stamps 40 *
// 0.25 = 10 units apart, while "brush12", with a spacing of 1, sets them a full 144 apart, side by
// side.
const std::map<std::string, BrushPreset>& brushPresets() {
    using enum PreviewType;
    // clang-format off
    static const std::map<std::string, BrushPreset> presets{
        // key             name       size space  random track  change alpha total fill, least size, preview
        {"brush01",       {"brush01", 40,  0.25,  true,  false, true,  0.9,  keep, images({"brush_crayon"})}},
        {"brush02",       {"fur",     80,  0.1,   true,  false, true,  0.5,  keep, images({"brush09"})}},
        {"brush03",       {"Sampled Tip",
                                      58,  0.17,  true,  keep,  false, 1,    keep, images({"brush03"})}},
        {"brush04",       {"Sampled Tip 75",
                                      75,  0.05,  keep,  keep,  keep,  keep, keep, images({"brush04"})}},
        {"brush05",       {"Dry Brush Tip Light Flow",
                                      66,  0.05,  true,  keep,  false, 1,    keep, images({"brush05"})}},
        {"brush06",       {"ps1",     50,  0.1,   true,  false, true,  0.8,  keep, images({"ps1"})}},
        {"brush07",       {"Arrow",   104, 0.1,   keep,  keep,  keep,  keep, keep, images({"brush07"})}},
        {"brush08",       {"Dot Vertical 4",
                                      40,  0.025, keep,  keep,  keep,  keep, keep, images({"brush08"})}},
        {"brush09",       {"fur",     80,  0.2,   true,  false, true,  0.5,  keep, images({"brush09"})}},
        {"brush10",       {"Chain",   100, 0.73,  false, true,  false, 1,    keep, images({"brush10"})}},
        {"brush11",       {"Chalk",   64,  0.02,  keep,  keep,  keep,  keep, keep, images({"brush11"})}},
        {"brush12",       {"dot",     144, 1,     true,  false, true,  0.8,  keep, images({"brush12"})}},
        {"brush13",       {"star",    144, 0.8,   true,  false, true,  0.8,  keep, images({"brush13"}), 60, Dot}},
        {"brush34",       {"brush34", 52,  0.04,  false, false, true,  0.9,  keep, images({"ps34"})}},
        {"brushArrow",    {"Arrow",   84,  1,     keep,  keep,  keep,  keep, keep, images({"brushArrow"})}},
        {"brushContour",  {"default", 60,  0.08,  false, false, false, 1,    keep, images({"brushEraser"})}},
        {"brushCrayon",   {"Crayon",  36,  0.2,   keep,  keep,  keep,  keep, keep, images({"brushCrayon"})}},
        {"brushCut",      {"Cut",     10,  0.08,  false, false, false, 1,    keep, images({"brushEraser"})}},
        {"brushEraser",   {"Eraser",  60,  0.045, false, false, false, 1,    keep, images({"brushEraser"})}},
        {"brush_3lines",  {"3lines",  250, 0.004, false, true,  true,  0.9,  0.9,  images({"brush_3lines"}), 10, Dot}},
        {"brush_circles", {"stars1",  250, 0.5,   true,  false, true,  0.9,  0.6,
                           images({"brush_circles", "brush_circles1", "brush_circles2", "brush_circles4"}), 100, Dot}},
        {"brush_dots",    {"dots",    250, 1,     true,  false, true,  0.9,  0.9,
                           images({"brush_dots", "brush_dots1"}), 100, Dot}},
        {"brush_hearts",  {"hearts",  250, 1,     false, false, true,  1,    0.99,
                           images({"brush_hearts", "brush_hearts1"}), 100, Dot}},
        {"brush_stars1",  {"stars1",  250, 1,     true,  false, true,  0.9,  0.9,
                           images({"brush_stars", "brush_stars1"}), 100, Dot}},
        {"brush_stars2",  {"stars2",  200, 1,     true,  false, true,  0.9,  0.9,
                           images({"brush_stars20", "brush_stars21"}), 100, Dot}},
        {"default",       {"default", 60,  0.09,  false, false, false, 1,    0.92, SoftDisc()}},
        {"ps1",           {"ps1",     50,  0.5,   true,  false, true,  1,    keep, images({"ps1"})}},
        {"ps18",          {"ps16",    50,  0.1,   true,  false, true,  0.7,  keep, images({"ps18"})}},
        {"ps20",          {"ps20",    50,  0.2,   true,  false, true,  0.9,  keep, images({"ps20"})}},
        {"ps25",          {"ps25",    50,  0.2,   false, true,  true,  0.7,  keep, images({"ps25"})}},
        {"ps55",          {"ps55",    50,  0.8,   false, true,  true,  1,    keep, images({"ps55"})}},
    };
    // clang-format on
    return presets;
}

}  // namespace tw::graphics
