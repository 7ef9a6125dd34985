#pragma once

#include <memory>
#include <string_view>

#include "runtime/base/result.h"
#include "runtime/skeleton/skeleton_data.h"

namespace tw::inline runtime {

/// Reads the text of a skeleton file (docs/skeletons.md). Every length and position is multiplied by `scale`.
Result<std::shared_ptr<const SkeletonData>> parseSkeleton(std::string_view json, double scale = 1);

}  // namespace tw::inline runtime
