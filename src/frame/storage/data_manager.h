#pragma once

#include "frame/storage/data_store.h"

namespace tw::inline frame {

/// The gallery's view of the documents: it shows no alert, and tells a damaged file from an empty one.
class DataManager {
public:
    explicit DataManager(const DataStore& data) : data_(data) {}

    bool save(std::string_view name, const Json& value) const { return data_.saveQuietly(name, value); }

    /// Absent for a damaged file. A missing one is made with `initial`, and is absent only if that fails.
    std::optional<Json> load(std::string_view name, const Json& initial) const;

private:
    const DataStore& data_;
};

}  // namespace tw::inline frame
