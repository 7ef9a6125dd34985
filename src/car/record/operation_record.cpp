/*
 * Keeps a car's history in record_ and ties parts to it through their operationId. A new part gets
 * its number from add, and its later changes are appended under that number until it is recorded
 * as deleted. For a reopened car, setData tries to go on with the stored steps and otherwise
 * rebuilds them. Either way nextId_ must equal the number of add steps in record_, because a
 * replay finds the ids by counting those.
 */
#include "car/record/operation_record.h"

#include <set>

namespace tw::car {

namespace {

bool isLive(const PartView& part) {
    // This asks whether there is an id, not what it is, so the part with id 0 counts as live.
    return part.operationId && !part.isRecordedAsDeleted;
}

std::vector<int> liveIdsIn(const Group& group) {
    std::vector<int> ids;
    for (const PartView* part : partsOf(group)) {
        if (isLive(*part)) ids.push_back(*part->operationId);
    }
    return ids;
}

/// The last order of the steps, less the parts deleted since. Null when they have none.
const OrderStep* settleLastOrder(std::vector<BuildStep>& steps) {
    const auto isOrder = [](const BuildStep& step) { return std::holds_alternative<OrderStep>(step); };
    const auto last = std::ranges::find_if(steps.rbegin(), steps.rend(), isOrder);
    if (last == steps.rend()) return nullptr;

    auto& order = std::get<OrderStep>(*last);
    // The base of the reverse iterator is the step after the order. Ids 0, 1, 2 followed by a
    // delete of 1 become 0, 2.
    for (const BuildStep& step : std::span(last.base(), steps.end())) {
        if (const auto* removal = std::get_if<DeleteStep>(&step)) std::erase(order.ids, removal->id);
    }
    return &order;
}

/// Whether each id is that of another of the parts ever added.
bool areDistinctIds(const std::vector<int>& ids, int added) {
    const std::set<int> distinct(ids.begin(), ids.end());
    // With three adds, the ids 0 and 2 pass; 2 and 2 fail as a duplicate, and 3 fails as out of
    // range.
    return distinct.size() == ids.size() && std::ranges::all_of(ids, [&](int id) { return id >= 0 && id < added; });
}

}  // namespace

void OperationRecord::record(PartView& part, Operation operation) {
    if (operation == Operation::Add && !part.operationId) return add(part);
    if (!isLive(part)) return;

    const int id = *part.operationId;
    // The state to compare with is only read here; recording a step does not bring it up to date.
    const OperationMove& before = part.operationMove;
    auto& steps = record_.data;
    switch (operation) {
        case Operation::Add: break;
        case Operation::Move:
            if (part.position() != Vec2{before.x, before.y}) steps.emplace_back(MoveStep{id, part.position()});
            break;
        case Operation::Scale:
            if (part.scale() != Vec2{before.sx, before.sy}) steps.emplace_back(ScaleStep{id, part.scale()});
            break;
        case Operation::Order:
            if (part.parent()) steps.emplace_back(OrderStep{id, liveIdsIn(*part.parent())});
            break;
        case Operation::Delete:
            steps.emplace_back(DeleteStep{id});
            // From now on isLive is false: further calls record nothing for this part, and later
            // orders leave it out even while it is still in the group.
            part.isRecordedAsDeleted = true;
            break;
    }
}

void OperationRecord::add(PartView& part) {
    record_.data.emplace_back(AddStep{part.name, part.blockType, part.scale(), part.position()});
    part.operationId = nextId_++;
}

void OperationRecord::setData(const Result<BuildRecord>& stored, const Group& group) {
    const auto parts = partsOf(group);
    if (!stored || !continueFrom(*stored, parts)) rebuildFrom(parts);

    int place = 0;
    for (PartView* part : parts) {
        ++place;
        // Later moves and scales are measured against the car as it was opened. Places count from
        // 1.
        part->operationMove = {part->x(), part->y(), part->xScale(), part->yScale(), place, place};
    }
}

bool OperationRecord::continueFrom(BuildRecord stored, const std::vector<PartView*>& parts) {
    const auto isAdd = [](const BuildStep& step) { return std::holds_alternative<AddStep>(step); };
    const int added = static_cast<int>(std::ranges::count_if(stored.data, isAdd));
    const OrderStep* order = settleLastOrder(stored.data);
    // Parts added after the last order are not among its ids, so the sizes differ and the history
    // is rebuilt.
    if (!stored.isIntact || !order || order->ids.size() != parts.size() || !areDistinctIds(order->ids, added)) {
        return false;
    }

    for (size_t at = 0; at < parts.size(); ++at) parts[at]->operationId = order->ids[at];
    record_ = std::move(stored);
    // Deleted parts count too: after five adds and two deletes the next id is 5.
    nextId_ = added;
    return true;
}

void OperationRecord::rebuildFrom(const std::vector<PartView*>& parts) {
    record_ = {};
    nextId_ = 0;
    OrderStep order{.movedId = static_cast<int>(parts.size())};
    for (PartView* part : parts) {
        // The id that add is about to give this part, so it has to be noted first.
        order.ids.push_back(nextId_);
        add(*part);
    }
    // The closing order is what continueFrom needs to take this history up again, even for a car
    // without parts.
    record_.data.emplace_back(std::move(order));
}

}  // namespace tw::car
