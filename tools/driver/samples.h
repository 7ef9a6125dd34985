#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "runtime/base/units.h"

namespace tw::driver {

/// How long a call takes in real time.
template <typename Work>
Milliseconds timeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Times of like things, such as frames.
class Samples {
public:
    void add(Milliseconds time) { times_.push_back(time); }
    size_t count() const { return times_.size(); }

    /// The shortest time that `percent` of the samples keep to; 0 when there are none.
    Milliseconds percentile(double percent) const {
        if (times_.empty()) return 0ms;
        std::vector sorted = times_;
        std::ranges::sort(sorted);
        const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
        return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
    }

    Milliseconds total() const {
        Milliseconds sum{0};
        for (const Milliseconds time : times_) sum += time;
        return sum;
    }

    /// The total with each sample at least `least`: the time that frames take when shown no faster than that.
    Milliseconds paced(Milliseconds least) const {
        Milliseconds sum{0};
        for (const Milliseconds time : times_) sum += std::max(time, least);
        return sum;
    }

private:
    std::vector<Milliseconds> times_;
};

}  // namespace tw::driver
