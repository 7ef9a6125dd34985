#pragma once

#include <map>
#include <string>

#include "frame/text/strings.h"

namespace tw::inline frame {

/// Turns a level editor's table of tag numbers round, with the names in lower case. Its entry "NUMBER_OF_TAGS" is
/// no tag: tag 0 takes that number.
inline std::map<int, std::string> getTagArray(const std::map<std::string, int>& tags) {
    const auto total = tags.find("NUMBER_OF_TAGS");
    const bool hasTotal = total != tags.end();
    std::map<int, std::string> names;
    for (const auto& [name, number] : tags) {
        if (hasTotal && number == total->second) continue;
        names[hasTotal && number == 0 ? total->second : number] = lowerCase(name);
    }
    return names;
}

}  // namespace tw::inline frame
