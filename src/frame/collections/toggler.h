#pragma once

#include <utility>

#include "runtime/base/units.h"

namespace tw::inline frame {

/// Hands out two functions by turns, without calling them.
class Toggler {
public:
    Toggler(Callback first, Callback second) : first_(std::move(first)), second_(std::move(second)) {}

    const Callback& toggle() { return std::exchange(on_, !on_) ? first_ : second_; }

private:
    Callback first_;
    Callback second_;
    bool on_ = true;
};

}  // namespace tw::inline frame
