/*
 * Draws distinct random numbers by rejection, keeping used ones in a set.
 */
#include "front/games/random_picks.h"

#include <algorithm>
#include <set>

namespace tw::front {

std::vector<int> randomSomeUnique(Random& random, int first, int last, int count, std::vector<int>* except) {
    std::set<int> taken;
    if (except) taken.insert(except->begin(), except->end());
    // Numbers outside the range would spoil the size comparison that ends the loop. For 1 to 3
    // with {2, 9} excepted, only 2 counts, leaving two picks.
    std::erase_if(taken, [&](int number) { return number < first || number > last; });

    const int64_t inRange = int64_t{last} - first + 1;
    std::vector<int> picks;
    while (std::ssize(picks) < count && std::ssize(taken) < inRange) {
        const int number = random.integer(first, last);
        if (taken.insert(number).second) picks.push_back(number);
    }
    if (except) except->insert(except->end(), picks.begin(), picks.end());
    return picks;
}

}  // namespace tw::front
