#include "runtime/base/console.h"

#include <cstdio>

namespace tw::inline runtime {

void writeConsoleLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace tw::inline runtime
