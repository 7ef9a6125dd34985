#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sharing/protocol.h"

namespace tw::fuzz {

/// All that a server sends for one car. As the fuzzer's input it is the files in the order of `names`, with a line
/// of "====" between each two. An empty file is one that the server does not have.
struct Parcel {
    static constexpr std::array names{sharing::sharedFiles::document, sharing::sharedFiles::record,
                                      sharing::sharedFiles::body, sharing::sharedFiles::thumb,
                                      sharing::sharedFiles::custom};

    static Parcel unpack(std::string_view input);
    std::string pack() const;

    std::string& document() { return files[0]; }
    std::string& record() { return files[1]; }

    std::array<std::string, names.size()> files;
};

}  // namespace tw::fuzz
