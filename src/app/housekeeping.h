#pragma once

#include "frame/app.h"

// What every start does to the stored files. None of it can stop the start.
namespace tw::app {

/// Makes the id of this installation unless a sound one is stored.
void ensureInstallId(App& app);

void emptyTemporaryDirectory(App& app);

/// Settles the edits that the last run cut short, keeping one version of each car, and removes the folders that
/// "delete.data" names and the list of cars does not: of the cars that were deleted or replaced in the last run, and
/// the new folders of the saves, edits and downloads that it cut short before they were listed. Then it empties
/// "delete.data". No other car folder goes, whatever it holds: one that a list no longer names may still be a
/// child's car.
void removeDeletedCars(App& app);

/// Removes the temporary files that writes cut short left beside the stored values and in the car folders. Only
/// while no other game can be writing there.
void removeUnfinishedWrites(App& app);

}  // namespace tw::app
