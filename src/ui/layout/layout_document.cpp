/*
 * Turns a parsed layout document into nested entries whose positions already allow for the safe
 * area. decodeLayout reads the canvas size and hands the layers to LayoutDecode, which recurses
 * through groups and parses each name into a LayoutSetting. The name has to be parsed before the
 * position is worked out, because its anchor word decides the shift. A missing required field or a
 * wrong type throws inside the JSON library and leaves decodeLayout as a failure.
 */
#include "ui/layout/layout_document.h"

#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

namespace tw::ui {
namespace {

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one. The pieces are views
// into `text`, whose owner must outlive them.
std::vector<std::string_view> cut(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

class LayoutDecode {
public:
    LayoutDecode(Size canvas, const Bounds& safeArea) : canvas_(canvas), safeArea_(safeArea) {}

    std::vector<LayoutEntry> decodeList(const nlohmann::json& list) const {
        std::vector<LayoutEntry> entries;
        for (const auto& json : list) {
            entries.push_back(json.value("isGroup", false) ? decodeGroup(json) : decodeChild(json));
        }
        // The highest order goes to the back; equal orders keep their sequence in the document.
        std::ranges::stable_sort(entries, std::greater(), &LayoutEntry::order);
        return entries;
    }

private:
    static LayoutEntry decodeCommon(const nlohmann::json& json) {
        const std::string name = json.value("name", "");
        return {.name = name, .order = json.at("order"), .setting = LayoutSetting(name)};
    }

    // A group gets no position of its own: its members are anchored one by one.
    LayoutEntry decodeGroup(const nlohmann::json& json) const {
        LayoutEntry entry = decodeCommon(json);
        entry.key = json.value("key", entry.name);
        entry.isGroup = true;
        entry.children = decodeList(json.at("children"));
        return entry;
    }

    LayoutEntry decodeChild(const nlohmann::json& json) const {
        LayoutEntry entry = decodeCommon(json);
        entry.key = json.at("key");
        entry.type = json.value("type", "");
        entry.size = {json.value("width", 0.0), json.value("height", 0.0)};
        entry.position = anchored({json.value("x", 0.0), json.value("y", 0.0)}, entry.setting);
        return entry;
    }

    Vec2 anchored(Vec2 position, const LayoutSetting& setting) const {
        // On a canvas 1000 wide with a safe area from -100 to 1100, L moves x = 50 to -50 and R
        // moves x = 950 to 1050, so the distance to the edge stays 50.
        if (setting.anchors('L')) position.x += safeArea_.xMin;
        if (setting.anchors('R')) position.x += safeArea_.xMax - canvas_.width;
        if (setting.anchors('T')) position.y += safeArea_.yMin;
        if (setting.anchors('B')) position.y += safeArea_.yMax - canvas_.height;
        return position;
    }

    Size canvas_;
    Bounds safeArea_;
};

}  // namespace

LayoutSetting::LayoutSetting(std::string_view layerName) : words_{{"data", std::string(layerName)}} {
    for (const std::string_view segment : cut(layerName, ';')) {
        const auto runs = cut(segment, '=');
        // The first two neighbouring runs that are not empty make the pair: "a=b=c" files b under
        // a, and a plain "start" files nothing. A repeated word overwrites the earlier value.
        const auto word =
            std::ranges::adjacent_find(runs, [](auto left, auto right) { return !left.empty() && !right.empty(); });
        if (word != runs.end()) words_[std::string(*word)] = *std::next(word);
    }
}

std::optional<std::string> LayoutSetting::find(std::string_view word) const {
    const auto found = words_.find(word);
    if (found == words_.end()) return std::nullopt;
    return found->second;
}

double LayoutSetting::number(std::string_view word) const {
    const std::string text = find(word).value_or("");
    const char* const end = text.data() + text.size();
    double value = 0;
    // The whole text must be a number, so "12px" gives 0. from_chars also accepts "inf" and "nan",
    // hence the finite check.
    return std::from_chars(text.data(), end, value).ptr == end && std::isfinite(value) ? value : 0;
}

bool LayoutSetting::anchors(char edge) const {
    const std::string letters = find("anchor").value_or("");
    return std::ranges::any_of(cut(letters, ','), [edge](std::string_view letter) {
        // toupper is undefined for a negative char, hence the cast.
        return letter.size() == 1 && std::toupper(static_cast<unsigned char>(letter.front())) == edge;
    });
}

Result<LayoutDocument> decodeLayout(const nlohmann::json& json, const Bounds& safeArea) {
    try {
        const auto& layout = json.at("layout");
        const Size canvas{json.at("contentWidth"), json.at("contentHeight")};
        return LayoutDocument{.content = canvas, .layout = LayoutDecode(canvas, safeArea).decodeList(layout)};
    } catch (const nlohmann::json::exception& error) {
        return failure("not a layout document: {}", error.what());
    }
}

}  // namespace tw::ui
