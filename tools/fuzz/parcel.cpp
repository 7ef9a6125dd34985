/*
 * Joins a parcel's files into one text with a divider between each two, and cuts such a text apart
 * again.
 */
#include "fuzz/parcel.h"

#include <fmt/ranges.h>

namespace tw::fuzz {
namespace {

constexpr std::string_view divider = "\n====\n";

}  // namespace

Parcel Parcel::unpack(std::string_view input) {
    Parcel parcel;
    for (std::string& file : parcel.files) {
        // With no divider left, find gives npos and the file takes all the rest. The min below
        // then stops at the end of the input, and the files after it come out empty.
        file = input.substr(0, input.find(divider));
        input.remove_prefix(std::min(file.size() + divider.size(), input.size()));
    }
    return parcel;
}

std::string Parcel::pack() const {
    return fmt::format("{}", fmt::join(files, divider));
}

}  // namespace tw::fuzz
