/*
 * Turns a JSON layout into materials and their pieces, keeping the order of the file, which is the
 * order of cutting.
 */
#include "lab/cutting/library/cut_layout.h"

#include <nlohmann/json.hpp>

#include "runtime/io/json.h"

namespace tw::lab {
namespace {

// A missing coordinate counts as zero: a record with only x 5 gives (5, 0).
Vec2 pointOf(const Json& record) {
    return {numberAt(record, "x").value_or(0), numberAt(record, "y").value_or(0)};
}

MaterialLayout materialOf(const Json& record) {
    const Json* fly = memberAt(record, "fly");
    MaterialLayout material{textAt(record, "name").value_or(""), pointOf(record), fly ? pointOf(*fly) : Vec2{}};
    for (const Json* piece : listAt(record, "pieces")) {
        material.pieces.push_back(
            {textAt(*piece, "name").value_or(""), pointOf(*piece), numberAt(*piece, "rotation").value_or(0)});
    }
    return material;
}

}  // namespace

// Only a file that cannot be read as JSON is an error. Fields missing from a record fall back to
// defaults.
Result<std::vector<MaterialLayout>> readCutLayout(const Files& files, const FilePath& file) {
    const Result<Json> document = readJson(files, file);
    if (!document) return document.error();
    std::vector<MaterialLayout> materials;
    for (const Json* record : listAt(*document, "materials")) materials.push_back(materialOf(*record));
    return materials;
}

}  // namespace tw::lab
