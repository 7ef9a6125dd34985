/*
 * Turns a level's XML into records, layer by layer. ItemReader reads one item and throws at the
 * first fault, with a label that says where it is; parseLevel catches that and returns it as a
 * failure. The marks are looked for last, once all layers are read, since they may be in any of
 * them.
 */
#include "driving/level/level_document.h"

#include "driving/level/sprite_names.h"
#include "frame/text/strings.h"
#include "runtime/io/xml.h"
#include "zonecraft/documents/geometry_strings.h"

namespace tw::driving {

namespace {

// The order of triggerKeys matters: properties that match a later key are ignored here.
constexpr auto triggerProperties = std::span(triggerKeys).first<3>();

bool isSkipped(std::string_view name) {
    return name == "props-10" || name == "props-15" || name == "props-17" || name == "props-18";
}

/// The elements of that name in the first child, whatever that is called.
std::vector<const XmlElement*> held(const XmlElement& parent, std::string_view name) {
    // No error for an empty parent: a file without layers fails only at the check for the marks.
    if (parent.children.empty()) return {};
    return parent.children.front().childrenNamed(name);
}

// The type is the second attribute, found by position. A bool is "true" unless its text is exactly
// "false", so an empty one is "true" as well. Other empty values count as absent, except for a
// "string", where empty is a value of its own.
std::optional<std::string> valueOf(const XmlElement& property) {
    std::string text = property.children.empty() ? "" : property.children.front().text;
    const std::string type = property.attributes.size() < 2 ? "" : property.attributes[1].value;
    if (type == "bool") return text == "false" ? "false" : "true";
    if (text.empty() && type != "string") return std::nullopt;
    return text;
}

BehaviourRecord actionsIn(const XmlElement& properties) {
    BehaviourRecord actions;
    for (const auto& [name, trigger] : triggerProperties) {
        const auto found = std::ranges::find_if(properties.children, [wanted = name](const XmlElement& property) {
            return !property.attributes.empty() && property.attributes.front().value == wanted;
        });
        if (found == properties.children.end()) continue;
        // A trigger without a value gets no entry, which differs from an entry with an empty
        // string.
        if (auto value = valueOf(*found)) actions.emplace(trigger, std::move(*value));
    }
    return actions;
}

/// Throws, with the item's label, at the first thing that is wrong.
class ItemReader {
public:
    // Keeps a reference to the item, so the parsed XML must outlive the reader.
    ItemReader(const XmlElement& item, std::string label) : item_(item), label_(std::move(label)) {}

    /// Absent for an item that the game leaves out.
    std::optional<ItemRecord> read() {
        const std::string& asset = field("asset_name").text;
        // Without a backslash, rfind gives npos, and adding 1 wraps to 0, so the whole text is the
        // name.
        const std::string name = asset.substr(asset.rfind('\\') + 1);
        // Comes before the other fields are read, so a skipped item cannot fail the level by
        // lacking one.
        if (isSkipped(name)) return std::nullopt;
        label_ += fmt::format(" \"{}\"", name);

        const XmlElement* fixed = item_.child("Fixed");
        ItemRecord record;
        record.name = name;
        // An item without the element is fixed; with it, only the exact text "true" makes it so.
        record.isFixed = !fixed || fixed->text == "true";
        record.position = pair("Position");
        record.scale = pair("Scale");
        record.rotation = number(field("Rotation").text, "Rotation");
        record.flip = {mirror("FlipHorizontally"), mirror("FlipVertically")};
        record.actions = actionsIn(field("CustomProperties"));
        record.label = label_;
        // BuildLevel removes movable items from the level once it is laid out, but its marks are
        // still needed after that.
        require(record.isFixed || (name != startMarkName && name != endMarkName), "{}: a mark must be fixed", label_);
        return record;
    }

private:
    const XmlElement& field(std::string_view name) const {
        const XmlElement* element = item_.child(name);
        require(element, "{}: {} is missing", label_, name);
        return *element;
    }

    double number(const std::string& text, std::string_view name) const {
        const auto value = parseDecimal(text);
        require(value, "{}: \"{}\" in {} is not a number", label_, text, name);
        return *value;
    }

    Vec2 pair(std::string_view name) const {
        // Taken by order, whatever the elements are called; further ones are ignored.
        const auto& parts = field(name).children;
        require(parts.size() >= 2, "{}: {} needs two numbers", label_, name);
        return {number(parts[0].text, name), number(parts[1].text, name)};
    }

    // Any text but "false" mirrors the axis, and a missing element throws.
    double mirror(std::string_view name) const { return field(name).text == "false" ? 1 : -1; }

    const XmlElement& item_;
    std::string label_;
};

LevelDocument readLayers(const XmlElement& root, std::string_view fileName) {
    LevelDocument document;
    for (const XmlElement* layer : held(root, "Layer")) {
        auto& records = document.layers.emplace_back();
        for (int number = 1; const XmlElement* item : held(*layer, "Item")) {
            // The layer is already added, so its size is the layer's number from 1. Skipped items
            // are counted too, so the numbers in messages match the file.
            ItemReader reader(*item, fmt::format("{}, layer {}, item {}", fileName, document.layers.size(), number++));
            if (auto record = reader.read()) records.push_back(std::move(*record));
        }
    }
    return document;
}

bool holds(const LevelDocument& document, std::string_view name) {
    return std::ranges::any_of(document.layers, [&](const auto& layer) {
        return std::ranges::find(layer, name, &ItemRecord::name) != layer.end();
    });
}

}  // namespace

Result<LevelDocument> parseLevel(std::string_view text, std::string_view fileName) {
    const auto root = parseXml(text);
    if (!root) return failure("{}: {}", fileName, root.error().reason);
    try {
        LevelDocument document = readLayers(*root, fileName);
        require(holds(document, startMarkName), "{}: the start mark \"{}\" is missing", fileName, startMarkName);
        require(holds(document, endMarkName), "{}: the end mark \"{}\" is missing", fileName, endMarkName);
        return document;
    } catch (const Error& error) {
        // Errors thrown while reading end here, so callers see them as a Result, like a failure to
        // parse the XML.
        return Failure{error.what()};
    }
}

Result<LevelDocument> loadWithFile(const Files& files, const FilePath& file) {
    const auto text = files.read(file);
    if (!text) return text.error();
    return parseLevel(*text, file.name);
}

}  // namespace tw::driving
