#pragma once

#include <optional>

#include "runtime/io/json.h"

namespace tw::inline frame {

/// Null and false count as no value at all.
bool isStorable(const Json& value);

/// The value, if it is of the model's type. An empty list and an empty record stand for each other.
std::optional<Json> likeModel(Json value, const Json& model);

}  // namespace tw::inline frame
