#pragma once

#include <chrono>

namespace tw::inline runtime {

/// From now on the process ends within `limit`, with `code`, whatever holds up its teardown: a thread stuck in the
/// graphics driver may hold locks of the driver's that the teardown needs. Nothing saved is lost: a save is whole on
/// the disk once it has returned, and one cut short leaves the old content.
void endWithin(std::chrono::milliseconds limit, int code);

/// The same from the first request to close by a signal (an interrupt, or the system's request to terminate), where
/// the game may be waiting in an alert box and deaf to its own events. The handlers in place before are still
/// called, so the request ends the event loop as it did.
void endWithinOnceAskedToClose(std::chrono::milliseconds limit, int code);

/// Where a thread was left behind (see `ThreadsLeftBehind`), ends the process with `code` at once, without the
/// destructors of statics and libraries, which would pull the driver away under it; otherwise returns.
void endAtOnceIfThreadsLeftBehind(int code);

}  // namespace tw::inline runtime
