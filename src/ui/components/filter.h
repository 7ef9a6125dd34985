#pragma once

namespace tw::ui {

/// Says which buttons exclude each other, by the rule of collision filters. By default all do.
struct Filter {
    int groupIndex = 0;  ///< buttons of one positive group always conflict, those of one negative group never
    unsigned categoryBits = 1;
    unsigned maskBits = 0xFFFF;

    static constexpr bool check(const Filter& a, const Filter& b) {
        if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
        return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
    }

    constexpr bool checkConflict(const Filter& other) const { return check(*this, other); }
};

}  // namespace tw::ui
