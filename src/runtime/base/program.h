#pragma once

#include <exception>
#include <string_view>
#include <vector>

#include "runtime/base/console.h"

namespace tw::inline runtime {

/// The whole of a command-line program's `main`: runs `body` on the arguments after the program's own name, and turns
/// an error that escapes it into one console line, headed by `name`, and the exit code `failure`.
template <typename Body>
int runProgram(std::string_view name, int argc, char** argv, Body body, int failure = 1) {
    try {
        return body(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        printLine("{}: {}", name, error.what());
        return failure;
    }
}

}  // namespace tw::inline runtime
