#pragma once

#include <string>
#include <variant>
#include <vector>

#include "car/document/car_document.h"

namespace tw::car {

// The steps of a build. A part's id is the number of `AddStep`s before its own.

struct AddStep {
    std::string name;  ///< a stranger's text: look it up in the catalogue before it becomes a path
    BlockType blockType = BlockType::Paster;
    Vec2 scale{1, 1};
    Vec2 position;

    friend bool operator==(const AddStep&, const AddStep&) = default;
};

struct MoveStep {
    int id = 0;
    Vec2 position;

    friend bool operator==(const MoveStep&, const MoveStep&) = default;
};

struct ScaleStep {
    int id = 0;
    Vec2 scale;

    friend bool operator==(const ScaleStep&, const ScaleStep&) = default;
};

struct OrderStep {
    int movedId = 0;       ///< in a rebuilt history, the number of parts; nothing reads it
    std::vector<int> ids;  ///< backmost first

    friend bool operator==(const OrderStep&, const OrderStep&) = default;
};

struct DeleteStep {
    int id = 0;

    friend bool operator==(const DeleteStep&, const DeleteStep&) = default;
};

using BuildStep = std::variant<AddStep, MoveStep, ScaleStep, OrderStep, DeleteStep>;

/// A car's "record.json": how it was built.
struct BuildRecord {
    std::string version = "1.0";
    std::vector<BuildStep> data;  ///< oldest first
    bool isIntact = true;         ///< false when the file held entries that could not be read

    friend bool operator==(const BuildRecord&, const BuildRecord&) = default;
};

/// Safe for anybody's bytes. A bad entry is left out, except that a bad "add" stays as a part without a name, so
/// that the parts after it keep their ids.
Result<BuildRecord> parseBuildRecord(std::string_view text);
Result<BuildRecord> readBuildRecord(const Files& files, const FilePath& file);
std::string encodeBuildRecord(const BuildRecord& record);

}  // namespace tw::car
