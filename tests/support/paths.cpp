/*
 * Supplies the folders fixed at build time and a scratch folder for each test.
 */
#include "support/paths.h"

#include <cstdlib>

#include "runtime/base/error.h"

namespace tw::test {

std::filesystem::path buildFolder() {
    return BUILD_FOLDER;
}

std::filesystem::path testsFolder() {
    return TESTS_FOLDER;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tumblewheels-XXXXXX";
    // `mkdtemp` overwrites the Xs in place, so the pattern must be writable.
    require(mkdtemp(pattern.data()) != nullptr, "cannot make the folder {}", pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tw::test
