#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tw::inline runtime {

/// The game's source of chance. One seed gives one sequence, on every compiler.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// A seed from the system's entropy.
    static uint64_t freshSeed();

    /// From 0 up to, but not including, 1.
    double unit();
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// From `low` to `high`, both included.
    int integer(int low, int high);
    bool chance(double probability) { return unit() < probability; }

    template <typename Items>
    decltype(auto) pick(Items& items) {
        return items[integer(0, static_cast<int>(std::size(items)) - 1)];
    }

    template <typename Items>
    void shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[integer(0, i)]);
    }

private:
    uint64_t next();

    uint64_t state_;
};

}  // namespace tw::inline runtime
