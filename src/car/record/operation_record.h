#pragma once

#include "car/record/build_record.h"
#include "car/views/part_view.h"

namespace tw::car {

enum class Operation { Add, Move, Scale, Order, Delete };

/// Writes down the steps of a free build as the child makes them.
class OperationRecord {
public:
    /// Appends at most one step: none for adding a known part, for a move or scale that equals the part's
    /// `operationMove`, or for a part that was never added or has been deleted.
    void record(PartView& part, Operation operation);

    const BuildRecord& getData() const { return record_; }

    /// Takes over a reopened car, and gives its parts their ids. The stored history goes on if it could be read
    /// whole and ends with the parts of `group`; otherwise a new one is made that adds them as they stand.
    void setData(const Result<BuildRecord>& stored, const Group& group);

private:
    void add(PartView& part);
    bool continueFrom(BuildRecord stored, const std::vector<PartView*>& parts);
    void rebuildFrom(const std::vector<PartView*>& parts);

    BuildRecord record_;
    int nextId_ = 0;
};

}  // namespace tw::car
