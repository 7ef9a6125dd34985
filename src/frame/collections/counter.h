#pragma once

#include <optional>
#include <vector>

#include "runtime/base/error.h"
#include "runtime/base/random.h"

namespace tw::inline frame {

/// Fires once every `step` runs. With a `rangeMax`, each firing draws the next step from `rangeMin` to `rangeMax`.
class CircularCounter {
public:
    CircularCounter(Random& random, int rangeMin, std::optional<int> rangeMax = {});

    /// Whether it fired.
    bool run();
    void reset() { count_ = 1; }
    /// Makes the next run fire.
    void trigger() { count_ = step_ - 1; }
    /// Halfway when no count is given.
    void setStartingPoint(std::optional<int> count = {}) { count_ = count.value_or(step_ / 2); }
    /// Lowers `rangeMax`, keeping it 2 to 100 above `rangeMin`.
    void speedUp(int delta = 1);

    std::optional<int> rangeMax() const { return rangeMax_; }

private:
    Random& random_;
    int rangeMin_;
    std::optional<int> rangeMax_;
    int step_;
    int count_ = 0;
};

/// Walks round and round a list, starting anywhere.
template <typename T>
class RandomStartCounter {
public:
    RandomStartCounter(Random& random, std::vector<T> list) : list_(std::move(list)) {
        require(!list_.empty(), "a counter needs something to count");
        next_ = random.integer(0, static_cast<int>(list_.size()) - 1);
    }

    /// Also moves on to the next.
    const T& getCurrent() { return list_[next_++ % list_.size()]; }

private:
    std::vector<T> list_;
    size_t next_;
};

}  // namespace tw::inline frame
