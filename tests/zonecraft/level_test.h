#pragma once

#include <nlohmann/json.hpp>

#include "runtime/io/json.h"
#include "support/app_test.h"
#include "zonecraft/level.h"

namespace tw::test {

using namespace zonecraft;

/// The same tree as a property list, so that a test can write its documents briefly.
std::string plist(const Json& value);

/// `base` with the keys of a JSON text merged in; null takes a key out.
Json with(Json base, std::string_view changes);

/// A 40 x 20 sprite of the sheet, with a dynamic box for a body.
Json spriteEntry(const std::string& name, Vec2 position, std::string_view changes = "{}");
/// Straight pieces through the points: a path, drawn, and without a body.
Json bezierEntry(const std::string& name, const std::vector<Vec2>& points, std::string_view changes = "{}");
Json groupEntry(const std::string& nodeType, const std::string& name, std::vector<Json> children);

/// Its resources are the documents that it writes. At "levels" there is a sheet document "toys.pfcs" with the
/// frames "red", "green" and "blue", and the animations "blink" and "flash" over them.
class LevelTest : public AppTest {
protected:
    LevelTest();

    /// Writes "levels/test.pzcs".
    void writeLevel(std::vector<Json> children, const Json& changes = Json::object());
    std::unique_ptr<LoadedLevel> load(std::vector<Json> children, const Json& changes = Json::object());
    ZCSprite* make(const Json& entry);

    Level front{app};
    LevelRuntime& levels = front.runtime;
};

}  // namespace tw::test
