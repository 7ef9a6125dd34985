/*
 * Turns JSON text into a CarDocument and back. Reading starts with the head, because the grid
 * version and scale found there decide how the parts' cells are read and which numbers exist. Each
 * part is then checked by itself and dropped if it fails, while a fault in the head or a list
 * without usable parts refuses the whole document. Writing knows only the current version, whose
 * cells are rows and columns.
 */
#include "car/document/car_document.h"

#include <nlohmann/json.hpp>

#include "car/document/board_layout.h"
#include "car/document/car_limits.h"

namespace tw::car {

namespace {

constexpr std::string_view version2Mark = "Tag:fixed-gap";
constexpr std::string_view currentVersion = "3.6";
// Spelt as every stored document spells them.
constexpr std::string_view versionKey = "girdVersion";
constexpr std::string_view changeWords =
    "fixed-gap;grid-half-move;grid-scale-1.5;block-image-scale-0.5;restore-grid-scale-1;"
    "record-docuemnt-width-height;wheel-anchorY-1";

std::optional<Vec2> pairAt(const Json& record, std::string_view key) {
    const auto numbers = numbersAt(record, key);
    // Exactly two numbers are needed: a list of one or three counts as absent.
    if (!numbers || numbers->size() != 2) return std::nullopt;
    return Vec2{numbers->front(), numbers->back()};
}

std::optional<Size> sizeAt(const Json& record, std::string_view key, double largest = limits::length) {
    const auto pair = pairAt(record, key);
    // A size below 1 is absent too. The encoder writes 0 x 0 for a picture size it does not have,
    // and this check turns that back into an absent one.
    if (!pair || !limits::isSize(*pair, largest)) return std::nullopt;
    return Size{pair->x, pair->y};
}

/// `numbered` is the document's grid, if its cells have numbers.
std::optional<StoredCell> parseCell(const Json& value, const std::optional<Grids>& numbered) {
    if (numbered) {
        const auto number = asInteger(value);
        // A number must name a cell that the grid really has, since the layout later looks it up
        // without another check.
        if (!number || !numbered->gridInId(*number)) return std::nullopt;
        return *number;
    }
    const auto id = GridId::parse(asText(value).value_or(""));
    if (!id || std::max(id->row, id->column) > limits::cellIndex) return std::nullopt;
    return *id;
}

std::optional<PartRecord> parsePart(const Json& stored, const std::optional<Grids>& numbered) {
    const auto name = textAt(stored, "name");
    if (!name || name->empty() || name->size() > limits::nameLength) return std::nullopt;
    const auto position = pairAt(stored, "position");
    if (!position || !limits::isPosition(*position)) return std::nullopt;

    // An unknown or missing block type falls back on the one that the name implies. A bad size
    // does not cost the part its place: it becomes 0 x 0, as if the document did not say.
    PartRecord part{.name = *name,
                    .blockType = blockTypeNamed(textAt(stored, "blockType").value_or("")).value_or(getBlockType(*name)),
                    .position = *position,
                    .wh = sizeAt(stored, "wh").value_or(Size{}),
                    .contentWH = sizeAt(stored, "contentWH").value_or(Size{})};

    // From here on, a missing field keeps its default, but one that is present and bad drops the
    // whole part. So a part without a scale gets 1 x 1, and one with a scale of 50 is left out.
    if (memberAt(stored, "scale")) {
        const auto scale = pairAt(stored, "scale");
        if (!scale || !limits::isScale(*scale)) return std::nullopt;
        part.scale = *scale;
    }
    if (memberAt(stored, "rotation")) {
        const auto rotation = numberAt(stored, "rotation");
        if (!rotation || std::abs(*rotation) > limits::rotation) return std::nullopt;
        part.rotation = *rotation;
    }
    if (memberAt(stored, "anchor")) {
        part.anchor = pairAt(stored, "anchor");
        // An anchored brick is stretched over its `wh`.
        if (!part.anchor || (getBlockType(*name) == BlockType::Block && part.wh == Size{})) return std::nullopt;
    }
    if (const Json* cell = memberAt(stored, "gridId")) {
        part.gridId = parseCell(*cell, numbered);
        if (!part.gridId) return std::nullopt;
    }
    return part;
}

/// Everything but the parts.
Result<CarDocument> parseHead(const Json& stored) {
    const Json* mark = memberAt(stored, "_mark");
    CarDocument document{.gridVersion = getGridVersion(mark), .ipadPro = boolAt(stored, "ipadPro").value_or(false)};

    if (memberAt(stored, "gridScale")) {
        // Anything but a number becomes 0, which lies below the smallest scale of 0.25 and so is
        // refused by the same test.
        const double scale = numberAt(stored, "gridScale").value_or(0);
        if (scale < limits::smallestGridScale || scale > limits::largestGridScale) {
            return failure("the car's grid scale is out of range");
        }
        document.gridScale = scale;
    }
    if (mark && memberAt(*mark, "gridOrigin")) {
        // The origin is read from inside the mark, unlike the scale, which is read from the
        // document itself.
        const auto origin = pairAt(*mark, "gridOrigin");
        if (!origin || !limits::isPosition(*origin)) return failure("the car's grid origin is out of range");
        document.gridOrigin = *origin;
    }
    if (const Json* sizes = memberAt(stored, "imageWH")) {
        // A picture size out of range, such as 5000 x 300, is only left absent, and the car still
        // loads.
        document.imageWH = {.body = sizeAt(*sizes, "body", limits::picturePixels),
                            .thumb = sizeAt(*sizes, "thumb", limits::picturePixels)};
    }
    return document;
}

Json toJson(Vec2 pair) {
    return Json::array({pair.x, pair.y});
}

Json toJson(Size size) {
    return Json::array({size.width, size.height});
}

Json toJson(const PartRecord& part) {
    Json stored{{"name", part.name},
                {"blockType", wordOf(part.blockType)},
                {"position", toJson(part.position)},
                {"scale", toJson(part.scale)},
                {"rotation", part.rotation},
                {"wh", toJson(part.wh)},
                {"contentWH", toJson(part.contentWH)}};
    if (part.anchor) stored["anchor"] = toJson(*part.anchor);
    // std::get would throw for a numbered cell. The version check in encodeCarDocument comes
    // before any part is written.
    if (part.gridId) stored["gridId"] = std::get<GridId>(*part.gridId).text();
    return stored;
}

}  // namespace

// The order of the tests matters. No mark at all means the oldest version, and a mark equal to the
// version 2 text is settled before any key is looked for. A mark without a version key counts as
// 3.6, whereas an unknown version, say "3.5", gives Other.
GridVersion getGridVersion(const Json* mark) {
    if (!mark) return GridVersion::V1;
    if (asText(*mark) == version2Mark) return GridVersion::V2;
    if (!memberAt(*mark, versionKey)) return GridVersion::V3_6;

    const auto version = textAt(*mark, versionKey);
    if (version == "1.0") return GridVersion::V1;
    if (version == "2.0") return GridVersion::V2;
    if (version == "3.0") return GridVersion::V3;
    return version == currentVersion ? GridVersion::V3_6 : GridVersion::Other;
}

Result<CarDocument> parseCarDocument(std::string_view text) {
    // The size is tested before parsing, so that an oversized text costs no parsing work.
    if (text.size() > limits::documentBytes) return failure("the car's document is too large");
    const auto stored = parseJson(text);
    if (!stored) return stored.error();
    auto document = parseHead(*stored);
    if (!document) return document;

    const auto children = listAt(*stored, "children");
    // The limit counts the stored children, including those that parsePart would drop, and stops
    // the work before the first is read.
    if (children.size() > limits::parts) return failure("the car has too many parts");
    // The default board serves only to tell which cell numbers exist. Its scale of 3.125 is used
    // when the document names none.
    const auto numbered = numberedGridOf(*document, Board{});
    for (const Json* child : children) {
        if (auto part = parsePart(*child, numbered)) document->children.push_back(std::move(*part));
    }

    if (document->children.empty()) return failure("the car has no parts");
    // Numbered documents need a brick with a cell, because the layout places wheels and stickers
    // by one. Documents with half cells are let through without it.
    if (numbered && std::ranges::none_of(document->children, &PartRecord::isOnGrid)) {
        return failure("the old car has no brick to place it by");
    }
    return document;
}

Result<CarDocument> readCarDocument(const Files& files, const FilePath& file) {
    // The same limit goes to the read and to the parser, so text from either route is held to it.
    const auto text = files.read(file, limits::documentBytes);
    return text ? parseCarDocument(*text) : text.error();
}

std::string encodeCarDocument(const CarDocument& document) {
    require(document.gridVersion == GridVersion::V3_6, "only the current grid version is written");
    Json stored{
        {"children", Json::array()},
        {"_mark", {{"tag", changeWords}, {versionKey, currentVersion}, {"gridOrigin", toJson(document.gridOrigin)}}},
        {"version", 1},
        {"ipadPro", document.ipadPro},
        {"imageWH",
         {{"body", toJson(document.imageWH.body.value_or(Size{}))},
          {"thumb", toJson(document.imageWH.thumb.value_or(Size{}))}}}};
    // The scale is written twice, but parseHead reads only the outer one. Without a scale neither
    // key is written.
    if (document.gridScale) stored["gridScale"] = stored["_mark"]["gridScale"] = *document.gridScale;
    // The order of the parts is their stacking order, so it must be kept.
    for (const PartRecord& part : document.children) stored["children"].push_back(toJson(part));
    return encodeJson(stored);
}

}  // namespace tw::car
