#pragma once

#include <optional>
#include <string_view>

// Equipment is the stickers and lights that a running car replaces by moving versions of themselves.
namespace tw::car {

enum class EquipAnimation {
    Guanzi,   ///< exhaust pipe
    Guanzi2,  ///< booster
    Airscrew1,
    Airscrew2,
    Airscrew3,
    Stack1,
    Stack2,
    Stack3,
    LightGreen,
    LightRed,
    Animal,
    Character,
};

/// "guanzi", "light_green" and so on.
std::string_view nameOf(EquipAnimation animation);

/// Absent for a part that is no equipment.
std::optional<EquipAnimation> checkEquip(std::string_view partName);

}  // namespace tw::car
