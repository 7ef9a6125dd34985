/*
 * Keeps wheels and stickers in two lists, in the order in which they were counted, and picks the
 * part that must go when a new one is too many. A displaced part is only struck from its list
 * here; taking it out of the car is left to the caller.
 */
#include "editor/rules/part_counts.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace tw::editor {
namespace {

using car::PartView;

constexpr std::array<std::string_view, 8> limitedToOne{
    "pasters-guanzi-guanzi1-2", "pasters-guanzi2-nil-36", "pasters-airscrew1-nil-33", "pasters-airscrew2-nil-34",
    "pasters-airscrew3-nil-35", "pasters-stack1-nil-30",  "pasters-stack2-nil-31",    "pasters-stack3-nil-32"};

// A namesake goes even below the limit. Otherwise the sixteenth wheel displaces the fifteenth, and
// a car adopted with 17 wheels stays at 17, since one leaves for each that comes. The limit must
// be above zero, because back() needs a record.
PartView* displacedBy(const PartView& newcomer, const std::vector<PartView*>& records, size_t limit) {
    if (std::ranges::count(limitedToOne, newcomer.name) > 0) {
        for (PartView* part : records | std::views::reverse) {
            if (part->name == newcomer.name) return part;
        }
    }
    return records.size() < limit ? nullptr : records.back();
}

}  // namespace

void PartCounts::adopt(PartView& part) {
    if (Records* records = recordsOf(part)) records->push_back(&part);
}

PartView* PartCounts::increase(PartView& part) {
    Records* records = recordsOf(part);
    if (!records) return nullptr;

    PartView* displaced = displacedBy(part, *records, records == &wheels_ ? maxWheels : maxPasters);
    // Without a displaced part this looks for null, which no record is, and erases nothing.
    std::erase(*records, displaced);
    records->push_back(&part);
    return displaced;
}

void PartCounts::decrease(const PartView& part) {
    // A part that is not listed changes nothing, so one that increase() has displaced may come
    // here again.
    if (Records* records = recordsOf(part)) std::erase(*records, &part);
}

bool PartCounts::isCompleteCar(const std::vector<PartView*>& parts) const {
    const bool hasBrick = std::ranges::count(parts, car::BlockType::Block, &PartView::blockType) > 0;
    const bool hasComponent = std::ranges::any_of(parts, car::isComponent, &PartView::name);
    return hasBrick && (hasComponent || wheels() >= 2);
}

PartCounts::Records* PartCounts::recordsOf(const PartView& part) {
    if (part.blockType == car::BlockType::Block) return nullptr;
    return part.blockType == car::BlockType::Wheel ? &wheels_ : &pasters_;
}

}  // namespace tw::editor
