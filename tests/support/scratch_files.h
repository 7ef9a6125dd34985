#pragma once

#include <string>

#include "runtime/io/files.h"
#include "support/paths.h"

namespace tw::test {

inline FilePath document(std::string name) {
    return {std::move(name), Directory::Documents};
}

/// Makes the `number`th change to the disk from now on, counted from 1, fail as on a full disk.
inline void failChange(Files& files, int number) {
    files.setChangeGuard([number](Files::Change, const FilePath&) mutable {
        return --number == 0 ? Status(failure("the disk is full")) : Status();
    });
}

/// Four empty base directories, named "resource", "documents", "temporary" and "caches" in `scratch`.
struct ScratchFiles {
    ScratchFiles() { std::filesystem::create_directory(files.roots().resource); }

    ScratchFolder scratch;
    Files files{{scratch / "resource", scratch / "documents", scratch / "temporary", scratch / "caches"}};
};

}  // namespace tw::test
