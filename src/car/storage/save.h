#pragma once

#include <functional>
#include <optional>
#include <string>

#include "car/grids/base_grid.h"
#include "car/record/operation_record.h"
#include "car/views/car_group.h"

namespace tw::inline frame {
class App;
class TimerManager;
}  // namespace tw::inline frame

namespace tw::car {

/// Gets a car's id, or the reason why its files could not be made.
using SaveCallback = std::function<void(const Result<std::string>& carId)>;

struct SaveRequest {
    CarGroup& buildGroup;    ///< its parent gets a hidden copy of the car while the save lasts
    BaseGrid& grids;         ///< the editor's working grid
    TimerManager& timerMgr;  ///< cancelling it ends the save with nothing written
    const OperationRecord* operationRecorder = nullptr;
    /// The id of the saved car that this is a new version of. It is retired once the new one is safe.
    std::optional<std::string> replaces;
};

/// Saves the car as it stands now into a new folder, lists it, and calls back about 200 ms later. After a failure
/// nothing has changed on the disk or on the board, and the storage alert has been shown once.
void saveToFile(App& app, const SaveRequest& request, SaveCallback callback);

/// Makes the "body.png" that an older or downloaded car may lack, in `parent`, and calls back 100 ms later. Calls
/// back at once when the picture exists, or when the car's document cannot be read. Shows no alert.
void createBodyThumb(App& app, TimerManager& timerMgr, Group& parent, const std::string& carId, SaveCallback callback);

}  // namespace tw::car
