/*
 * Serves images by registered size and frames cut from sheets. A sheet's cut moves one way:
 * prefetchSheet may put its parsing into records_, cutOf takes it from there or reads the file
 * itself, and keeps it in cuts_, and getSheet puts the loaded sheet into sheets_. Parsing may
 * happen on another thread, but the maps are touched only by the registry's own methods, outside
 * the parsing work.
 */
#include "frame/display/image_registry.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace tw::inline frame {
namespace {

constexpr std::string_view imageTable = "assets/image_info.json";

// Lets a caller name either file of a sheet: "a/b.png" and "a/b.json" both lead to the same pair.
// The base directory is kept.
FilePath withExtension(const FilePath& file, std::string_view extension) {
    return {std::filesystem::path(file.name).replace_extension(extension).string(), file.base};
}

ImageSheet::Options sheetOptions(const Json& record) {
    const Json& sheet = record.at("sheet");
    ImageSheet::Options options;
    for (const Json& frame : sheet.at("frames")) {
        options.frames.push_back({frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")});
    }
    const auto width = numberAt(sheet, "sheetContentWidth");
    const auto height = numberAt(sheet, "sheetContentHeight");
    // A record with only one of the two measures is treated as having none.
    if (width && height) options.contentSize = Size{*width, *height};

    for (const auto& [name, number] : membersOf(record.at("frameIndex"))) {
        // The record numbers frames from 1, so number 3 names the frame at index 2. The frames
        // must all be in the list by now; a number past the end throws, and so does 0, which wraps
        // round to a huge index.
        options.frames.at(number.get<size_t>() - 1).name = name;
    }
    return options;
}

/// As `readJson` does it, from bytes already read.
Result<Json> parseRecord(const Result<std::string>& bytes, const FilePath& file) {
    if (!bytes) return bytes.error();
    auto record = parseJson(*bytes);
    if (!record) return failure("\"{}\": {}", file.name, record.error().reason);
    return record;
}

Result<ImageSizes> parseSizes(const Result<std::string>& bytes) {
    const auto table = parseRecord(bytes, imageTable);
    if (!table) return table.error();
    ImageSizes sizes;
    for (const auto& [path, size] : membersOf(*table)) sizes.emplace(path, Size{size.at(0), size.at(1)});
    return sizes;
}

ImageRect& showFrame(Group& parent, const std::shared_ptr<const ImageSheet>& sheet, std::string_view name) {
    const auto number = sheet->frameNumber(name);
    require(number, "the sheet has no frame \"{}\"", name);
    return parent.add<ImageRect>(sheet, *number);
}

}  // namespace

std::unique_ptr<ImageRegistry::SizesAside> ImageRegistry::readSizesAside(const Files& files) {
    // Files are read on the game's thread alone; the thread gets the bytes and hands back the finished table.
    return std::make_unique<SizesAside>([bytes = files.read(imageTable)] { return parseSizes(bytes); });
}

ImageRegistry::ImageRegistry(const Files& files, Graphics& graphics, const Logger& log, SizesAside* aside)
    : files_(files), graphics_(graphics) {
    auto sizes = aside ? aside->take() : parseSizes(files.read(imageTable));
    if (!sizes) {
        log.error("no image can be shown: {}", sizes.error().reason);
        // The table stays empty, so newImageRect and sizeOf throw for every path and getImageInfo
        // finds nothing. Sheets do not use the table and can still be loaded.
        return;
    }
    sizes_ = std::move(*sizes);
}

RegistryImage& ImageRegistry::newImageRect(Group& parent, std::string_view path) const {
    // The size is looked up before anything is added, so an unknown path leaves the parent as it
    // was.
    return parent.add<RegistryImage>(std::string(path), sizeOf(path));
}

Size ImageRegistry::sizeOf(std::string_view path) const {
    const auto size = getImageInfo(path);
    require(size, "cannot find [{}] in image info data", path);
    return *size;
}

std::optional<Size> ImageRegistry::getImageInfo(std::string_view path) const {
    const auto found = sizes_.find(path);
    if (found == sizes_.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<const ImageSheet> ImageRegistry::getSheet(const std::string& sheetPath) {
    auto& sheet = sheets_[sheetPath];
    // The entry exists, still null, while the sheet loads. If loading throws, it stays null and
    // the next call tries again.
    if (!sheet) sheet = graphics_.loadSheet(withExtension(sheetPath, ".png"), cutOf(sheetPath)).value();
    return sheet;
}

const ImageSheet::Options& ImageRegistry::cutOf(const std::string& sheetPath) {
    if (const auto known = cuts_.find(sheetPath); known != cuts_.end()) return known->second;
    ImageSheet::Options cut;
    if (const auto parsed = records_.find(sheetPath); parsed != records_.end()) {
        // Waits if the parsing is not finished. The record is used up by this, so its entry goes
        // and the cut lives on in cuts_.
        cut = parsed->second->take();
        records_.erase(parsed);
    } else {
        cut = readCut(sheetPath);
    }
    // The reference stays good while other sheets are added, because a map does not move its
    // elements and nothing here erases from cuts_.
    return cuts_.emplace(sheetPath, std::move(cut)).first->second;
}

void ImageRegistry::prefetchSheet(const std::string& sheetPath) {
    // A sheet that is loaded, already cut or being parsed needs no second reading, so repeated
    // calls cost no file access.
    if (sheets_.contains(sheetPath) || cuts_.contains(sheetPath) || records_.contains(sheetPath)) return;
    const FilePath record = withExtension(sheetPath, ".json");
    // Files are read on the game's thread alone; the thread gets the bytes and hands back the finished frames.
    records_.emplace(sheetPath, std::make_unique<MadeAside<ImageSheet::Options>>([bytes = files_.read(record), record] {
                         return sheetOptions(parseRecord(bytes, record).value());
                     }));
}

ImageRect& ImageRegistry::createSingleImageFromSheet(Group& parent, std::string_view frameName,
                                                     const std::string& sheetPath) {
    return showFrame(parent, getSheet(sheetPath), frameName);
}

ImageRect& ImageRegistry::createImageFrame(Group& parent, std::string_view frameName, const FilePath& record) const {
    return showFrame(parent, loadSheet(record), frameName);
}

std::shared_ptr<const ImageSheet> ImageRegistry::loadSheet(const FilePath& either) const {
    // Goes past sheets_ and cuts_, so each call reads the record and asks for the sheet again.
    return graphics_.loadSheet(withExtension(either, ".png"), readCut(either)).value();
}

ImageSheet::Options ImageRegistry::readCut(const FilePath& either) const {
    return sheetOptions(readJson(files_, withExtension(either, ".json")).value());
}

}  // namespace tw::inline frame
