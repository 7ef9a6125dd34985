#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car/document/car_document.h"

namespace tw::car {

/// The current name of a part of grid version 1.0. Absent for a part that no longer exists.
std::optional<std::string> getRealName(std::string_view name);

/// Every name that `getRealName` gives, with bricks in white.
std::vector<std::string> realNames();

/// The parts of such a document that still exist, under their current names.
std::vector<PartRecord> compatibleWithOlderVersion(const std::vector<PartRecord>& parts);

}  // namespace tw::car
