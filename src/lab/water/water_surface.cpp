/*
 * Models the surface as a sum of bends, one for each finger. A finger grabs, pulls and releases
 * its bend; from then on `step` shrinks and swings it until it is erased. All released bends swing
 * on one clock, which each release restarts.
 */
#include "lab/water/water_surface.h"

#include <numbers>
#include <ranges>

#include "frame/math/numbers.h"

namespace tw::lab {
namespace {

constexpr double maxHeight = 200;
constexpr double swingRate = 10;  // radians a second

double quarterSine(double share) {
    return std::sin(share * std::numbers::pi / 2);
}

}  // namespace

double WaterSurface::heightAt(int column) const {
    double height = 0;
    for (const Bend& bend : bends_ | std::views::values) {
        // With 100 columns and a bend at 40, columns 20 and 70 are both halfway out and get sin
        // 45°, about 0.71 of its height. The second branch needs a column beyond the index, so for
        // a valid column its divisor isn't zero.
        const double nearness = column <= bend.index ? static_cast<double>(column) / bend.index
                                                     : static_cast<double>(columns_ - column) / (columns_ - bend.index);
        height += bend.amplitude * bend.vibration * quarterSine(nearness);
    }
    return clamp(height, -maxHeight, maxHeight);
}

bool WaterSurface::grab(TouchId finger) {
    if (std::ranges::any_of(bends_ | std::views::values, &Bend::isReleased)) return false;
    bends_[finger] = {};
    return true;
}

void WaterSurface::pull(TouchId finger, int column, double height) {
    Bend* bend = heldBy(finger);
    if (!bend) return;
    bend->index = clamp(column, 1, columns_);
    // The limit is 200 in the middle and falls to about 0 at the last column, which keeps the ends
    // of the surface down.
    const double limit = maxHeight * std::sin(bend->index * std::numbers::pi / columns_);
    bend->amplitude = clamp(height, -limit, limit);
}

void WaterSurface::release(TouchId finger) {
    Bend* bend = heldBy(finger);
    if (!bend) return;
    bend->isReleased = true;
    timePast_ = {};
}

void WaterSurface::step() {
    timePast_ += stepTime;
    for (Bend& bend : bends_ | std::views::values) {
        if (!bend.isReleased) continue;
        // Moves at most 1 toward zero without passing it: 2.5, 1.5, 0.5, 0.
        bend.amplitude -= clamp(bend.amplitude, -1, 1);
        bend.vibration = std::cos(timePast_.count() * swingRate);
    }
    // A bend at zero stays while its finger holds it.
    std::erase_if(bends_,
                  [](const auto& each) { return each.second.isReleased && equalToZero(each.second.amplitude); });
}

WaterSurface::Bend* WaterSurface::heldBy(TouchId finger) {
    const auto found = bends_.find(finger);
    return found == bends_.end() || found->second.isReleased ? nullptr : &found->second;
}

}  // namespace tw::lab
