/*
 * Counts runs modulo a step, so the count comes back to 0 exactly when the counter fires.
 */
#include "frame/collections/counter.h"

#include "frame/math/numbers.h"

namespace tw::inline frame {

CircularCounter::CircularCounter(Random& random, int rangeMin, std::optional<int> rangeMax)
    : random_(random), rangeMin_(rangeMin), rangeMax_(rangeMax), step_(rangeMin) {
    require(rangeMin > 0, "a counter's step must be positive");
}

bool CircularCounter::run() {
    count_ = (count_ + 1) % step_;
    if (count_ != 0) return false;
    // Drawn only on firing, so a rangeMax_ lowered by speedUp counts from the next firing on.
    if (rangeMax_) step_ = random_.integer(rangeMin_, *rangeMax_);
    return true;
}

void CircularCounter::speedUp(int delta) {
    require(rangeMax_, "a counter with a fixed step cannot speed up");
    rangeMax_ = clamp(*rangeMax_ - delta, rangeMin_ + 2, rangeMin_ + 100);
}

}  // namespace tw::inline frame
