/*
 * Produces outlines by tracing pixels, by sampling a curve from a path file, or by parsing lists
 * of offsets. Tracing an image falls back on its path file and then on a plain box, while a sprite
 * frame goes straight to the box. The parsers work on text alone, and the functions taking an
 * `App` add file access, screen scale and logging.
 */
#include "graphics/polygons/outlines.h"

#include <nlohmann/json.hpp>

#include "frame/app.h"
#include "frame/text/strings.h"
#include "runtime/io/json.h"

namespace tw::graphics {
namespace {

constexpr double sampleSpacing = 8;
constexpr double longestHandle = 1e5;

struct Knot {
    Vec2 anchor;
    Vec2 outgoing;
    Vec2 incoming;
};

std::optional<Knot> readKnot(const Json& knot) {
    Points points;
    for (const Json* point : asList(knot).value_or(std::vector<const Json*>())) {
        const auto pair = asList(*point);
        if (!pair || pair->size() != 2 || !asNumber(*pair->front()) || !asNumber(*pair->back())) return std::nullopt;
        points.push_back({*asNumber(*pair->front()), *asNumber(*pair->back())});
    }
    // Only the outgoing handle is limited, because its length sets how many samples a knot gets.
    // At 1e5 that is 12499 between two anchors.
    if (points.size() != 3 || distance(points[0], points[1]) > longestHandle) return std::nullopt;
    return Knot{points[0], points[1], points[2]};
}

Vec2 pointBetween(const Knot& from, const Knot& to, double t) {
    return cubicBezier(from.anchor, from.outgoing, to.incoming, to.anchor, t);
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text. Otherwise replacing "shape" with "shape_ext"
    // would find its own result again and never end.
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size()) {
        text.replace(at, what.size(), with);
    }
    return text;
}

/// The points of a tracing, when there are enough of them to make a shape.
std::optional<Points> usable(App& app, const std::string& path, Result<Points> traced) {
    // Fewer than three points are treated like a failed trace, so the callers have a single case
    // to fall back from.
    if (traced && traced->size() >= 3) return std::move(*traced);
    app.log.debug("WARNING: {} newOutline error!!! (Only got {} points)", path,
                  traced ? std::to_string(2 * traced->size()) : "nil");
    return std::nullopt;
}

Vec2 middleOf(Size size) {
    return {size.width / 2, size.height / 2};
}

}  // namespace

SheetFrame findFrame(App& app, const std::string& framePath) {
    // "cars/red/body" means frame "body" of "cars/red.png". Without a slash, `rfind` gives npos,
    // and npos + 1 wraps to 0, so the whole path serves as both sheet and frame name.
    const size_t slash = framePath.rfind('/');
    auto sheet = app.images.getSheet(framePath.substr(0, slash) + ".png");
    const auto number = sheet->frameNumber(std::string_view(framePath).substr(slash + 1));
    require(number, "{}", framePath);
    return {std::move(sheet), *number};
}

Points centeredRectangle(Size size, double scale) {
    const Bounds box = Bounds::around({}, size * scale);
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

// The full-size file is traced whatever the screen shows, so a car has the same shape on every device.
Outline genOutlineByImage(App& app, const std::string& filePath, double coarseness, double scale) {
    const auto size = app.images.getImageInfo(filePath);
    require(size, "{}", filePath);

    Graphics& graphics = app.engine.graphics;
    if (auto points = usable(app, filePath, graphics.outlineOf(filePath, coarseness))) {
        for (Vec2& point : *points) point = (point - middleOf(*size)) * app.screen.IPAD_SCALE * scale;
        return {std::move(*points), *size};
    }

    const std::string pathFile = pathFileOf(filePath);
    app.log.debug("{}", pathFile);
    // The path file is looked for first, because `genOutlineByPSD` throws on a missing one. A file
    // that exists but is malformed still throws instead of giving the box.
    return {app.engine.files.isFile(pathFile) ? genOutlineByPSD(app, pathFile, scale) : centeredRectangle(*size),
            *size};
}

Outline genOutlineBySprite(App& app, const std::string& framePath, double coarseness, double scale) {
    const SheetFrame frame = findFrame(app, framePath);
    const Size size = frame.size();
    auto points = usable(app, framePath, app.engine.graphics.outlineOf(*frame.sheet, frame.number, coarseness));
    if (!points) return {centeredRectangle(size), size};
    for (Vec2& point : *points) point = (point * app.screen.IPAD_SCALE - middleOf(size)) * scale;
    return {std::move(*points), size};
}

Points genOutlineByPSD(App& app, const std::string& dataFilePath, double scale) {
    app.log.debug("PathDecode: {}", dataFilePath);
    const auto points = samplePathFile(app.engine.files.read(dataFilePath).value(), app.screen.IPAD_SCALE * scale);
    if (!points) fail("{}: {}", dataFilePath, points.error().reason);
    return *points;
}

std::string pathFileOf(std::string_view imagePath) {
    // "images/shape/car.png" becomes "path/shape_ext/car.txt". Every occurrence is replaced, in
    // folder and file names alike.
    return replaceAll(replaceAll(replaceAll(std::string(imagePath), "shape", "shape_ext"), "images", "path"), ".png",
                      ".txt");
}

Result<Points> samplePathFile(std::string_view json, double scale) {
    const auto curves = parseJson(json);
    if (!curves) return curves.error();
    // Only the first curve is read, and any further ones are ignored. `front` may be called only
    // once the array is known not to be empty.
    if (!curves->is_array() || curves->empty() || !curves->front().is_array()) return failure("it holds no curve");

    std::vector<Knot> knots;
    for (const Json& each : curves->front()) {
        const auto knot = readKnot(each);
        if (!knot) return failure("knot {} is not three points", knots.size() + 1);
        knots.push_back(*knot);
    }

    Points points;
    for (size_t i = 0; i < knots.size(); ++i) {
        // The outgoing handle's length stands in for the curve's when choosing the number of
        // samples. A length of 30.7 is floored to 30 and gives the anchor plus samples at t =
        // 8/30, 16/30 and 24/30. A handle shorter than 1 gives the anchor alone, and the loop
        // never divides by 0. Scaling comes last, so the number of points is the same at every
        // scale.
        const double handle = std::floor(distance(knots[i].anchor, knots[i].outgoing));
        points.push_back(knots[i].anchor * scale);
        // Counted rather than summed, so that rounding cannot add a sample on top of the next anchor.
        for (int sample = 1; sample * sampleSpacing < handle; ++sample) {
            const double t = sample * sampleSpacing / handle;
            points.push_back(pointBetween(knots[i], knots[(i + 1) % knots.size()], t) * scale);
        }
    }
    return points;
}

std::vector<Points> parseOffsetFile(std::string_view text, double scale) {
    std::vector<Points> polygons;
    for (const std::string& polygon : fastSplit(text, '|')) {
        // Added before its points are read, so a polygon without a usable point still keeps its
        // place as an empty entry.
        Points& points = polygons.emplace_back();
        for (const std::string& point : fastSplit(polygon, ';')) {
            const auto numbers = fastSplit(point, ',');
            // A point with fewer than two numbers is skipped, and numbers after the second are
            // ignored. `atof` reads text that is not a number as 0.
            if (numbers.size() < 2) continue;
            points.push_back(Vec2{std::atof(numbers[0].c_str()), std::atof(numbers[1].c_str())} * scale);
        }
    }
    return polygons;
}

}  // namespace tw::graphics
