/*
 * Loads a document and fits it to a model; when no file exists, it first writes the initial value
 * quietly and then reads that back.
 */
#include "frame/storage/data_manager.h"

#include <nlohmann/json.hpp>

#include "frame/storage/stored_value.h"

namespace tw::inline frame {

std::optional<Json> DataManager::load(std::string_view name, const Json& initial) const {
    auto stored = data_.loadJsonSafe(name, Directory::Documents, [&] {
        save(name, initial);
        return data_.loadJson(name);
    });
    return stored ? likeModel(std::move(*stored), initial) : std::nullopt;
}

}  // namespace tw::inline frame
