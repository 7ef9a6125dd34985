#pragma once

#include <string>
#include <string_view>

#include "runtime/base/random.h"

namespace tw::inline frame {

/// 32 random lower-case hexadecimal digits.
std::string uuid(Random& random);
bool isUuid(std::string_view text);

/// That many random letters and digits.
std::string getUID(Random& random, size_t count);

}  // namespace tw::inline frame
