#pragma once

#include <optional>

#include "car/grids/base_grid.h"
#include "car/parts/config.h"
#include "car/record/operation_record.h"
#include "car/views/car_group.h"
#include "frame/app.h"
#include "frame/sound/sound_manager.h"
#include "frame/time/timer_manager.h"
#include "frame/time/transition_manager.h"

namespace tw::editor {

class ScaleControl;

/// What a page, its rules and its toolbars work on together, for one visit to the editor. The groups belong to the
/// page, and share the screen's coordinates.
struct Workbench {
    App& app;
    const car::Config& config;
    const CutSoundManager& sndMgr;
    TimerManager& timerMgr;
    TransitionManager& transMgr;

    car::BaseGrid grids;               ///< of half cells
    Handle<car::CarGroup> buildGroup;  ///< the car
    Handle<Group> tempGroup;           ///< holds a part from the toolbar to its first drop
    Bounds toolbarBox;                 ///< a part dropped here is thrown away

    // Only the free build has these.
    std::optional<car::OperationRecord> operationRecorder;
    ScaleControl* scaleControl = nullptr;

    double gridScale() const { return app.config.game.gridScale; }

    void record(car::PartView& part, car::Operation operation) {
        if (operationRecorder) operationRecorder->record(part, operation);
    }
};

}  // namespace tw::editor
