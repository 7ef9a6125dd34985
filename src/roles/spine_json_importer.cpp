/*
 * Reads a layout file into an ordered list of pieces, each with an image path, an offset and
 * decoded settings. load() takes each slot's attachment from the default skin and decodes the
 * slot's name as its settings; the component's own settings come from the skeleton's config text.
 * getConfigValue() then joins the two levels, and getConfigNumber() parses what it finds.
 */
#include "roles/spine_json_importer.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "frame/text/strings.h"
#include "runtime/io/json.h"

namespace tw::roles {
namespace {

// A list splits at commas if it has one, and at underscores otherwise: "a_b,c" gives "a_b" and
// "c", but "a_b" gives "a" and "b".
CustomData::Value decodeValue(std::string_view key, std::string_view text) {
    if (key != "attach" && key != "link" && key != "eye") return std::string(text);
    return fastSplit(text, text.find(',') == text.npos ? '_' : ',');
}

const Json* memberAlong(const Json& root, std::initializer_list<std::string_view> keys) {
    const Json* value = &root;
    // A missing step turns the value null, and null is carried through the remaining keys.
    for (const std::string_view key : keys) value = value ? memberAt(*value, key) : nullptr;
    return value;
}

}  // namespace

CustomData::CustomData(std::string_view text) : slotName_(text) {
    for (const std::string& piece : fastSplit(text, ';')) {
        const size_t equals = piece.find('=');
        if (equals == 0 || equals == std::string::npos) continue;
        const std::string key = piece.substr(0, equals);
        const std::string rest = piece.substr(equals + 1);
        // Text after a second equals sign is dropped, so "m=a=b" stores "a". An empty value stores
        // nothing, and of a repeated key the last value kept wins.
        if (const std::string value = rest.substr(0, rest.find('=')); !value.empty()) {
            values_[key] = decodeValue(key, value);
        }
    }
}

std::optional<CustomData::Value> CustomData::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

Result<SpineJsonImporter> SpineJsonImporter::load(const Files& files, const FilePath& jsonFile) {
    if (!isSafeRelativePath(jsonFile.name)) return failure("\"{}\" is not the path of a layout", jsonFile.name);
    const auto layout = readJson(files, jsonFile);
    if (!layout) return layout.error();

    SpineJsonImporter importer;
    if (const Json* config = memberAlong(*layout, {"skeleton", "config"})) {
        importer.rootConfig_ = CustomData(asText(*config).value_or(""));
    }
    const FilePath imagesDir = jsonFile.parent().parent() / "images";
    for (const Json* slot : listAt(*layout, "slots")) {
        const std::string slotName = textAt(*slot, "name").value_or("");
        const std::string name = textAt(*slot, "attachment").value_or("");
        const Json* attachment = memberAlong(*layout, {"skins", "default", slotName, name});
        // One bad slot fails the whole load. The name is checked before it becomes part of an
        // image path.
        if (!attachment || !isPlainName(name)) return failure("{}: \"{}\" has no picture", jsonFile.name, slotName);
        // The layout's y runs up, so 12 becomes -12 here.
        const Vec2 offset{numberAt(*attachment, "x").value_or(0), -numberAt(*attachment, "y").value_or(0)};
        importer.attachments_.push_back({name, imagesDir / (name + ".png"), offset, CustomData(slotName)});
    }
    if (importer.attachments_.empty()) return failure("{} has no slots", jsonFile.name);
    return importer;
}

std::optional<CustomData::Value> SpineJsonImporter::getConfigValue(std::string_view key,
                                                                   const CustomData& customData) const {
    for (const CustomData* settings : {&customData, &rootConfig_}) {
        if (auto value = settings->find(key)) return value;
        // The short form is tried before moving on to the root, so a piece's "m" beats the root's
        // "material".
        if (auto value = settings->find("m"); value && key == "material") return value;
    }
    return std::nullopt;
}

std::optional<double> SpineJsonImporter::getConfigNumber(std::string_view key, const CustomData& customData) const {
    const auto value = getConfigValue(key, customData);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    double number = 0;
    // Reads as far as the number goes, so "12px" gives 12, while a leading space or plus sign
    // gives nothing, as does a list.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), number).ec != std::errc()) return {};
    return number;
}

}  // namespace tw::roles
