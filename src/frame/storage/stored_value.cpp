/*
 * Decides whether a JSON value counts as one and whether it fits a model.
 */
#include "frame/storage/stored_value.h"

#include <nlohmann/json.hpp>

namespace tw::inline frame {

bool isStorable(const Json& value) {
    return !value.is_null() && asBool(value) != false;
}

std::optional<Json> likeModel(Json value, const Json& model) {
    // Must precede the type test, which would refuse an empty record for a list.
    if (value.is_structured() && value.empty() && model.is_structured()) value = Json(model.type());
    if (value.type() != model.type() && !(value.is_number() && model.is_number())) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

}  // namespace tw::inline frame
