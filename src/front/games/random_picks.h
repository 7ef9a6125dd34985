#pragma once

#include <vector>

#include "runtime/base/random.h"

namespace tw::front {

/// `count` different numbers from `first` to `last`, in the order drawn, or as many as there are. None is in
/// `except`, and all are appended to it.
std::vector<int> randomSomeUnique(Random& random, int first, int last, int count, std::vector<int>* except = nullptr);

}  // namespace tw::front
