#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/base/geometry.h"
#include "runtime/base/result.h"

namespace tw::ui {

/// What the designer wrote into a layer's name: "start;button=1;anchor=L,T".
class LayoutSetting {
public:
    LayoutSetting() = default;
    explicit LayoutSetting(std::string_view layerName);

    /// The word "data" gives the whole name.
    std::optional<std::string> find(std::string_view word) const;
    bool has(std::string_view word) const { return words_.contains(word); }
    bool isOn(std::string_view word) const { return find(word) == "1"; }
    /// 0 when the word is absent or its value is no number.
    double number(std::string_view word) const;
    /// `edge` is 'L', 'R', 'T' or 'B'.
    bool anchors(char edge) const;

private:
    std::map<std::string, std::string, std::less<>> words_;
};

/// One layer, or one group of layers.
struct LayoutEntry {
    std::string name;
    std::string key;  ///< what the built object is filed under
    double order = 0;
    bool isGroup = false;
    std::vector<LayoutEntry> children;  ///< back to front
    Vec2 position;                      ///< of the layer's centre, in content coordinates once anchored
    Size size;
    std::string type;  ///< the base name of its image file
    LayoutSetting setting;
};

struct LayoutDocument {
    Size content;                     ///< the designer's canvas
    std::vector<LayoutEntry> layout;  ///< back to front
};

/// Sorts a document's layers, reads their settings and anchors them to the edges of `safeArea`.
Result<LayoutDocument> decodeLayout(const nlohmann::json& json, const Bounds& safeArea);

}  // namespace tw::ui
