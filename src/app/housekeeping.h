#pragma once

#include "frame/app.h"

// What every start does to the stored files. None of it can stop the start.
namespace tw::app {

/// Makes the id of this installation unless a sound one is stored.
void ensureInstallId(App& app);

void emptyTemporaryDirectory(App& app);

/// Removes the folders of the cars that were deleted in the last run, and empties their list.
void removeDeletedCars(App& app);

/// Removes the temporary files that writes cut short left beside the stored values and in the car folders. Only
/// while no other game can be writing there.
void removeUnfinishedWrites(App& app);

/// Removes the car folders that no list names and that hold no readable document. A damaged list of cars is made
/// anew from the folders first.
void removeUnfinishedCars(App& app);

}  // namespace tw::app
