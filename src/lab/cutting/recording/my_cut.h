#pragma once

#include <vector>

#include "lab/cutting/library/cut.h"
#include "lab/cutting/library/outline.h"

namespace tw::lab::recording {

class MyCutObject;

/// What the recorder and the piece under its hands share.
struct Recording {
    Handle<MyCutObject> currentCutObject;
    std::vector<int> saveTable;  ///< the numbers of the picked outline points, in the order of their first pick
    bool hasRecorded = false;    ///< the picks have been saved

    void pick(int id) {
        if (std::ranges::find(saveTable, id) == saveTable.end()) saveTable.push_back(id);
    }
};

/// A piece that shows its outline as dots. A tap on one moves the cut there, and every dot that is tapped or passed is
/// recorded. The cut goes round and round until `recordComplete`.
class MyCutObject : public CutObject {
public:
    /// The recording has to outlive the piece.
    MyCutObject(Parent parent, App& app, const Data& data, Recording& recording);

    void startToCut() override;
    void resetAllDot();
    void recordComplete() { complete(); }

private:
    void piecesCut(OutlineWalk& walk) override { markCut(walk.passedEdge()); }
    bool checkFinished(OutlineWalk& walk) override;
    void markCut(int id);
    void chooseStart(outline::EdgeDot& dot);

    Recording& recording_;
    Handle<outline::EdgeDot> start_;
};

/// A material with the outlines of its pieces drawn on the paper.
class MyCutMaterial : public CutMaterial {
public:
    MyCutMaterial(Parent parent, App& app, const Data& data, Recording& recording);
};

class MyCut : public Cut {
public:
    MyCut(Parent parent, App& app, CutInfo info, Recording& recording);
};

}  // namespace tw::lab::recording
