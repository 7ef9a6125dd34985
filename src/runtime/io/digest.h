#pragma once

#include <string>
#include <string_view>

namespace tw::inline runtime {

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
/// 128 lower-case hexadecimal digits.
std::string sha512Hex(std::string_view bytes);

}  // namespace tw::inline runtime
