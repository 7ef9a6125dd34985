#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "runtime/base/geometry.h"

namespace tw::test {

/// One item of a level file, with its fields as they are written.
struct ItemText {
    std::string name;
    Vec2 position;
    std::string fixed = "true";
    std::string flipX = "false";
    std::string flipY = "false";
    std::string properties;
    Vec2 scale{1, 1};
};

inline std::string propertyText(std::string_view name, std::string_view value, std::string_view type = "string") {
    return fmt::format(R"(<Property Name="{}" Type="{}"><value>{}</value></Property>)", name, type, value);
}

inline std::string levelText(const std::vector<ItemText>& items) {
    std::string text;
    for (const ItemText& item : items) {
        text += fmt::format(
            "<Item><asset_name>{}</asset_name><Fixed>{}</Fixed><Position><X>{}</X><Y>{}</Y></Position>"
            "<Scale><X>{}</X><Y>{}</Y></Scale><Rotation>0</Rotation><FlipHorizontally>{}</FlipHorizontally>"
            "<FlipVertically>{}</FlipVertically><CustomProperties>{}</CustomProperties></Item>",
            item.name, item.fixed, item.position.x, item.position.y, item.scale.x, item.scale.y, item.flipX, item.flipY,
            item.properties);
    }
    return "<Level><Layers><Layer><Items>" + text + "</Items></Layer></Layers></Level>";
}

/// A flat road at y = 0 from the start mark at x = 0 to the end mark, with stars on the way, and then `more`.
inline std::vector<ItemText> flatRoad(int stars, const std::vector<ItemText>& more = {}) {
    std::vector<ItemText> items{{"props-8", {-112, 284}}, {"props-9", {3000, 20}}};
    for (double x = -1600; x < 4800; x += 1600) items.push_back({"kuai-flat-1600", {x, 200}});
    for (int star = 0; star < stars; ++star) items.push_back({"props-6", {1600.0 + 400 * star, -27}});
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

}  // namespace tw::test
